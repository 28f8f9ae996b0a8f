#pragma once

class GameServer;

// The server's side of the transport's own messages: the connect handshake (the game's tag and
// the connection's AES key), heartbeats, the lobby reconnect with its ticket and the resume check.
class SystemHandlers {
  public:
    static void Register(GameServer& server);
};
