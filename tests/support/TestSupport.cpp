// Shared test support lives in this folder (stepping world, temporary data folder, fakes).
