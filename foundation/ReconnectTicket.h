#pragma once

// What the network client keeps per server to restore a lost login on a new connection: the game
// token of the connection the login was made on and the two numbers the server gave with it.
struct ReconnectTicket {
    int GameToken = 0;
    int TokenKey = 0;
    int LoginToken = 0;
};
