/*
 * Routes the lobby's received messages while the scene is up. Initialize installs a callback that
 * goes through the scene to OnRecvMessage, and Destroy replaces it with one that calls the global
 * handlers directly.
 */
#include "screens/shop/items/inven/InvenSceneProtocol.h"

#include "engine/Log.h"
#include "net/NetworkManager.h"
#include "screens/login/DataGlobalProtocol.h"
#include "screens/shop/items/inven/InvenScene.h"

bool InvenSceneProtocol::Initialize(IScene* obj) {
    auto* inven = dynamic_cast<InvenScene*>(obj);
    if (!inven) {
        engine::Log::Error("[PROTOCOL] Inven scene object failed!");
        return false;
    }
    scene = inven;
    // The callback holds the scene's handle, not this, and looks it up for each message, so with
    // the scene gone the message still reaches the global handlers.
    NetworkManager::Inst().CallBackRecv([owner = scene](std::uint16_t type, PacketRead& reader) {
        if (InvenScene* s = owner.get())
            s->sceneProtocol()->OnRecvMessage(type, reader);
        else
            DataGlobalProtocol::Inst().OnRecvMessage(type, reader);
    });
    return true;
}

void InvenSceneProtocol::Destroy() {
    scene = nullptr;
    NetworkManager::Inst().CallBackRecv([](std::uint16_t type, PacketRead& reader) {
        DataGlobalProtocol::Inst().OnRecvMessage(type, reader);
    });
}

void InvenSceneProtocol::OnRecvMessage(std::uint16_t type, PacketRead& reader) {
    DataGlobalProtocol::Inst().OnRecvMessage(type, reader);
}
