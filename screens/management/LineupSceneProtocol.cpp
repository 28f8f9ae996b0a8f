/*
 * Carries the lineup screen's traffic with the server. Initialize points the network receiver at
 * this scene, and Destroy points it back at the global handler. Requests sent through Sent put the
 * waiting overlay up, and the matching answer in OnRecvMessage takes it down, reads the packet,
 * reports the outcome and redraws the scene through Adjust. Messages with no case here go on to
 * the global handler.
 */
#include "screens/management/LineupSceneProtocol.h"

#include <string_view>

#include "engine/Log.h"
#include "model/ExpupDirectInfo.h"
#include "net/GProtocol.h"
#include "net/NetworkManager.h"
#include "net/PacketRead.h"
#include "screens/management/AutoLineupBoxUI.h"
#include "screens/management/LineupScene.h"
#include "screens/management/LineupSetInfo.h"
#include "screens/management/PlayerLevelup.h"
#include "screens/shop/account/DataGlobalProtocol.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageNotiUI.h"
#include "ui/WaitingUI.h"

namespace {

constexpr float kNoticeSeconds = 2.0f;

void Notice(int text) { MessageNotiUI::Active(text, kNoticeSeconds, true, nullptr); }

void Box(int text) { MessageBoxUI::Open(MsgType::Ok, nullptr, text, 0, 900951, 900952); }

// For codes without a text of their own: code 9 shows as "[Server] result : 9 ".
void ServerBox(int code) {
    MessageBoxUI::Open(MsgType::Ok, nullptr, fmt::format("[Server] result : {0} ", code), " ", "", "");
}

// A request that did not leave says so, with its lock state.
void Sent(std::string_view request, const Net::Result& result) {
    // The overlay goes up only once the request has left. After a failed send no answer would come
    // to take it down again, and the screen would stay blocked.
    if (result.isOK()) {
        WaitingUI::Active(true);
        return;
    }
    engine::Log::Error("[LINEUP] {0} not sent ({1})", request, result.ToString());
}

// Writes the log line only; the caller picks what the player sees.
void Refused(std::string_view answer, const Net::Result& result) {
    engine::Log::Error("[LINEUP] {0} refused by the server: code {1}", answer, result.server());
}

}  // namespace

bool LineupSceneProtocol::Initialize(IScene* obj) {
    auto* lineup = dynamic_cast<LineupScene*>(obj);
    if (!lineup) {
        engine::Log::Error("[PROTOCOL] Break scene object failed!");
        return false;
    }
    scene = lineup;
    // The receiver holds a handle, not a raw pointer, and looks the scene up for each message.
    // Once the scene or its protocol is gone, messages fall through to the global handler instead
    // of reaching a dead object.
    NetworkManager::Inst().CallBackRecv([owner = scene](std::uint16_t type, PacketRead& reader) {
        LineupScene* s = owner.get();
        if (s && s->sceneProtocol())
            s->sceneProtocol()->OnRecvMessage(type, reader);
        else
            DataGlobalProtocol::Inst().OnRecvMessage(type, reader);
    });
    return true;
}

// The receiver is replaced here so that later messages go straight to the global handler.
void LineupSceneProtocol::Destroy() {
    scene = nullptr;
    NetworkManager::Inst().CallBackRecv([](std::uint16_t type, PacketRead& reader) {
        DataGlobalProtocol::Inst().OnRecvMessage(type, reader);
    });
}

void LineupSceneProtocol::Adjust() {
    if (LineupScene* s = scene.get()) s->Adjust();
}

void LineupSceneProtocol::OnRecvMessage(std::uint16_t type, PacketRead& reader) {
    using Net::GProtocol;
    switch (static_cast<PROTOCOL_TYPE>(type)) {
        case PROTOCOL_TYPE::A_LINEUP_SWAPPLAYER:
        case PROTOCOL_TYPE::A_INVEN_SWAPPPLAYER: {
            WaitingUI::Active(false);
            // Two answers share this branch, so the type is tested again to choose the reader that
            // fits the packet.
            const bool lineup = static_cast<PROTOCOL_TYPE>(type) == PROTOCOL_TYPE::A_LINEUP_SWAPPLAYER;
            const Net::Result result = lineup ? GProtocol::OnRecv_A_LINEUP_SWAPPLAYER(reader)
                                              : GProtocol::OnRecv_A_INVEN_SWAPPPLAYER(reader);
            if (!result.isOK()) Refused(lineup ? "A_LINEUP_SWAPPLAYER" : "A_INVEN_SWAPPPLAYER", result);
            switch (result.server()) {
                case 0:
                    Notice(901045);
                    break;
                case 1:
                    Box(901024);
                    break;
                case 2:
                    Box(901027);
                    break;
                default:
                    ServerBox(result.server());
                    break;
            }
            // The redraw follows refusals as well as successes, so the screen returns to what the
            // model holds.
            return Adjust();
        }
        case PROTOCOL_TYPE::A_LINEUP_SWAPPOSITION: {
            WaitingUI::Active(false);
            const Net::Result result = GProtocol::OnRecv_A_LINEUP_SWAPPOSITION(reader);
            if (!result.isOK()) Refused("A_LINEUP_SWAPPOSITION", result);
            const int code = result.server();
            // Codes 2 to 7 map to 901026 to 901031, while code 1 stands outside the formula at
            // 901024. The swap-player answers above use 901027 for code 2, so the two mappings
            // cannot be merged.
            if (code == 0)
                Notice(901046);
            else if (code == 1)
                Box(901024);
            else if (code >= 2 && code <= 7)
                Box(901024 + code);
            else
                ServerBox(code);
            return Adjust();
        }
        case PROTOCOL_TYPE::A_LINEUP_OPTIMIZE: {
            WaitingUI::Active(false);
            const Net::Result result = GProtocol::OnRecv_A_LINEUP_OPTIMIZE(reader);
            if (!result.isOK()) Refused("A_LINEUP_OPTIMIZE", result);
            const int code = result.server();
            if (code == 0) AutoLineupBoxUI::PositionOpen();
            // Code 1 gives text 901182 and code 4 gives 901185.
            if (code >= 1 && code <= 4) Box(901181 + code);
            if (code == 100) MessageBoxUI::Open(MsgType::Ok, nullptr, "Error 100", " ", "", "");
            // Any other refusal leaves the wizard on its pick page.
            if ((code >= 1 && code <= 4) || code == 100) AutoLineupBoxUI::ErrorClose();
            return Adjust();
        }
        case PROTOCOL_TYPE::A_PLAYER_LEVELUP: {
            WaitingUI::Active(false);
            // Filled by the receive call and handed on with the result. ShowAnswer gets refusals
            // too, which is why this case opens no box itself.
            std::shared_ptr<ExpupDirectInfo> expup;
            const Net::Result result = GProtocol::OnRecv_A_PLAYER_LEVELUP(reader, expup);
            PlayerLevelup::ShowAnswer(result, expup);
            return Adjust();
        }
        case PROTOCOL_TYPE::E_PLAYER_UNLOCK:
            // The global handler opens the cards and queues their reveal; the lists then show them.
            DataGlobalProtocol::Inst().OnRecvMessage(type, reader);
            return Adjust();
        default:
            // No redraw follows here, so a message that changes what the lineup shows needs its
            // own case, like the unlock above.
            return DataGlobalProtocol::Inst().OnRecvMessage(type, reader);
    }
}

// Sent without the overlay, as OnRecvMessage has no case that would take it down for this message.
void LineupSceneProtocol::OnSend_N_MAIN_PLAYER(int tID) {
    const Net::Result result = Net::GProtocol::OnSend_N_MAIN_PLAYER(tID);
    if (!result.isOK()) engine::Log::Error("[LINEUP] N_MAIN_PLAYER not sent ({0})", result.ToString());
    Notice(907050);
}

void LineupSceneProtocol::OnSend_N_MAIN_ROSTER(int rosterNo) {
    // The roster number travels as one byte, so it must lie within 0 to 255; a -1 would go out as
    // 255.
    const Net::Result result = Net::GProtocol::OnSend_N_MAIN_ROSTER(static_cast<std::uint8_t>(rosterNo));
    if (!result.isOK()) engine::Log::Error("[LINEUP] N_MAIN_ROSTER not sent ({0})", result.ToString());
}

// The destination id goes first and the source second, the same order as in the position swap.
void LineupSceneProtocol::OnSend_R_LINEUP_SWAPPLAYER(const LineupSetInfo& setInfo) {
    Sent("R_LINEUP_SWAPPLAYER", Net::GProtocol::OnSend_R_LINEUP_SWAPPLAYER(setInfo.changeInfo.destTID(),
                                                                           setInfo.changeInfo.srcTID()));
}

void LineupSceneProtocol::OnSend_R_LINEUP_SWAPPOSITION(const LineupSetInfo& setInfo) {
    Sent("R_LINEUP_SWAPPOSITION", Net::GProtocol::OnSend_R_LINEUP_SWAPPOSITION(setInfo.changeInfo.destTID(),
                                                                               setInfo.changeInfo.srcTID()));
}

void LineupSceneProtocol::OnSend_R_INVEN_SWAPPPLAYER(const LineupSetInfo& setInfo) {
    // Source first here, the reverse of the two lineup swaps; exchanging the arguments would swap
    // the roles of the two cards in the request.
    Sent("R_INVEN_SWAPPPLAYER", Net::GProtocol::OnSend_R_INVEN_SWAPPPLAYER(setInfo.changeInfo.srcTID(),
                                                                           setInfo.changeInfo.destTID()));
}

// Despite the method's name the request is R_PLAYER_LEVELUP, and its answer arrives as
// A_PLAYER_LEVELUP.
void LineupSceneProtocol::OnSend_R_TEAMCARD_LEVELUP(int playerTID) {
    Sent("R_PLAYER_LEVELUP", Net::GProtocol::OnSend_R_PLAYER_LEVELUP(playerTID));
}

// Like the other two N_ messages, a failed send is logged and not tried again.
void LineupSceneProtocol::OnSend_N_PLAYER_NEWCLEAR(int playerTID) {
    const Net::Result result = Net::GProtocol::OnSend_N_PLAYER_NEWCLEAR(playerTID);
    if (!result.isOK()) engine::Log::Error("[LINEUP] N_PLAYER_NEWCLEAR not sent ({0})", result.ToString());
}

void LineupSceneProtocol::OnSend_R_LINEUP_OPTIMIZE(
    int rosterNum, const std::vector<std::shared_ptr<PlayerBase>>& lstLineup) {
    // The answer, A_LINEUP_OPTIMIZE, lowers the overlay and moves the auto-lineup box on or closes
    // it.
    Sent("R_LINEUP_OPTIMIZE",
         Net::GProtocol::OnSend_R_LINEUP_OPTIMIZE(static_cast<std::uint8_t>(rosterNum), lstLineup));
}
