/*
 * Connects the network manager's two receive callbacks to the match scene. Initialize installs
 * them, and each looks up its destination anew for every message through a handle to the scene.
 * Destroy has to run before the scene lets the match go.
 */
#include "screens/match/GamePlaySceneProtocol.h"

#include "engine/Log.h"
#include "match/flow/GameManager.h"
#include "match/flow/MatchProtocol.h"
#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "screens/match/GamePlayScene.h"
#include "screens/shop/account/DataGlobalProtocol.h"

bool GamePlaySceneProtocol::Initialize(IScene* obj) {
    // A null object fails this cast too, and no receiver is registered then.
    auto* play = dynamic_cast<GamePlayScene*>(obj);
    if (!play) {
        engine::Log::Error("[PROTOCOL] gameplay scene object failed!");
        return false;
    }
    scene = play;
    NetworkManager::Inst().CallBackRecv([owner = scene](std::uint16_t type, PacketRead& reader) {
        // With the scene or its protocol gone, the message still reaches the app-wide handlers
        // directly.
        if (GamePlayScene* s = owner.get(); s && s->sceneProtocol())
            s->sceneProtocol()->OnRecvMessage(type, reader);
        else
            DataGlobalProtocol::Inst().OnRecvMessage(type, reader);
    });
    NetworkManager::Inst().CallBackRecvAx([owner = scene](std::uint16_t type, PacketRead& reader) {
        GamePlayScene* s = owner.get();
        // A match-server message that finds no match is dropped.
        if (GameManager* gm = s ? s->gameMgr() : nullptr; gm && gm->matchProtocol)
            gm->matchProtocol->OnRecvMessageAX(type, reader);
    });
    return true;
}

void GamePlaySceneProtocol::Destroy() {
    scene = nullptr;
    NetworkManager::Inst().CallBackRecv(nullptr);
    NetworkManager::Inst().CallBackRecvAx(nullptr);
    Packet::UnlockAllAX();
}

void GamePlaySceneProtocol::OnRecvMessage(std::uint16_t pType, PacketRead& reader) {
    DataGlobalProtocol::Inst().OnRecvMessage(pType, reader);
}
