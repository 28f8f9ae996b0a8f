#include "screens/shop/store/ShopSceneProtocol.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/ItemManager.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketRead.h"
#include "screens/shop/account/DataGlobalProtocol.h"
#include "screens/shop/store/ShopScene.h"
#include "screens/shop/store/ShopSceneManager.h"
#include "ui/AppScene.h"
#include "ui/MainTopUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageNotiUI.h"

bool ShopSceneProtocol::Initialize(IScene* obj) {
    auto* shop = dynamic_cast<ShopScene*>(obj);
    if (!shop) {
        engine::Log::Error("[PROTOCOL] Shop scene object failed!");
        return false;
    }
    scene = shop;
    NetworkManager::Inst().CallBackRecv([owner = scene](std::uint16_t type, PacketRead& reader) {
        if (ShopScene* s = owner.get(); s && s->sceneProtocol())
            s->sceneProtocol()->OnRecvMessage(type, reader);
        else
            DataGlobalProtocol::Inst().OnRecvMessage(type, reader);
    });
    return true;
}

void ShopSceneProtocol::Destroy() {
    scene = nullptr;
    NetworkManager::Inst().CallBackRecv([](std::uint16_t type, PacketRead& reader) {
        DataGlobalProtocol::Inst().OnRecvMessage(type, reader);
    });
}

void ShopSceneProtocol::OnRecvMessage(std::uint16_t type, PacketRead& reader) {
    switch (static_cast<PROTOCOL_TYPE>(type)) {
        case PROTOCOL_TYPE::A_SHOP_BUY:
            return OnRecv_A_SHOP_BUY(reader);
        case PROTOCOL_TYPE::A_SHOP_LIST:
            return OnRecv_A_SHOP_LIST(reader);
        default:
            DataGlobalProtocol::Inst().OnRecvMessage(type, reader);
    }
}

void ShopSceneProtocol::OnRecv_A_SHOP_LIST(PacketRead& reader) {
    if (!Net::GProtocol::OnRecv_A_SHOP_LIST(reader).isOK()) return;
    ShopScene* s = scene.get();
    if (!s || !s->sceneMgr()) return;
    s->sceneMgr()->Change(static_cast<ShopSubSceneType>(AppScene::Inst().subSceneType()), true);
}

void ShopSceneProtocol::OnRecv_A_SHOP_BUY(PacketRead& reader) {
    int openKey = 0;
    const Net::Result result = Net::GProtocol::OnRecv_A_SHOP_BUY(reader, openKey);
    if (!result.isOK()) {
        engine::Log::Warning("[Shop] A_SHOP_BUY refused by the server: code {0}", result.server());
        MessageBoxUI::Open(MsgType::Ok, nullptr, 903006, 0, 900951, 900952);
        return;
    }
    MainTopUI::RefreshUI();
    ItemManager::Inst().UpdateExecItemOpen(openKey, [owner = scene] {
        if (ShopScene* s = owner.get(); s && s->sceneProtocol()) s->sceneProtocol()->OnItemOpenFinish();
    });
}

void ShopSceneProtocol::OnItemOpenFinish() {
    if (ShopScene* s = scene.get()) s->Adjust();
    MainTopUI::RefreshMoney();
    MessageNotiUI::Active(922033, 2.0f, true, nullptr);
}
