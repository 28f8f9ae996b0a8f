/*
 * Logs the test's own client in to the lobby and loads its account, blocking the caller while it
 * steps the engine. LogInAndLoad runs two waits through StepWithNetwork, first for the
 * authenticated connection and then for the card data. Each wait has its own budget, so 600 steps
 * allow up to 1200 in all.
 */
#include "tests/support/LobbyLogin.h"

#include <cstdint>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "net/AccountMessages.h"
#include "net/GProtocol.h"
#include "net/NetworkManager.h"
#include "net/PacketRead.h"
#include "screens/login/AccountDataLoader.h"

namespace testsupport {

bool StepWithNetwork(const std::function<bool()>& done, int steps) {
    for (int step = 0; step < steps; ++step) {
        if (done()) return true;
        NetworkManager::Inst().WaitForNetwork(5);
        engine::Engine::Step(engine::Time::fixedDeltaTime());
    }
    // Checked once more because the last step may have fulfilled it; with 0 steps this is the only
    // check.
    return done();
}

bool LogInAndLoad(const std::string& device, int steps) {
    NetworkManager& net = NetworkManager::Inst();
    net.ConnectToServerEx([](NetworkResult) {}, SERVER_TYPE::GSERVER);
    // The login may only be sent over an authenticated connection, so a failed connect ends here,
    // after the steps run out.
    if (!StepWithNetwork([&] { return net.IsAuthenticated(SERVER_TYPE::GSERVER); }, steps)) return false;
    bool loaded = false;
    // Installed before the login is sent, so its answers find a handler.
    net.CallBackRecv([&](std::uint16_t type, PacketRead& r) {
        Net::AccountMessages::LoginAnswer answer;
        Net::AccountMessages::GameData game;
        Net::AccountMessages::CardData cards;
        switch (static_cast<PROTOCOL_TYPE>(type)) {
            case PROTOCOL_TYPE::A_ACCOUNT_LOGIN:
                Net::GProtocol::OnRecv_A_ACCOUNT_LOGIN(r, answer);
                break;
            case PROTOCOL_TYPE::E_LOAD_GAMEDATA:
                Net::GProtocol::OnRecv_E_LOAD_GAMEDATA(r, game);
                AccountDataLoader::ApplyGameData(game);
                break;
            case PROTOCOL_TYPE::E_LOAD_CARDDATA:
                Net::GProtocol::OnRecv_E_LOAD_CARDDATA(r, cards);
                AccountDataLoader::ApplyCardData(cards);
                // Card data alone ends the wait. A refused login is not reported separately: no
                // card data comes and the result is false.
                loaded = true;
                break;
            default:
                break;
        }
    });
    Net::AccountMessages::AccountLogin login;
    login.userID = device;
    login.version = "1.0.0";
    Net::GProtocol::OnSend_R_ACCOUNT_LOGIN(login);
    return StepWithNetwork([&] { return loaded; }, steps);
}

}  // namespace testsupport
