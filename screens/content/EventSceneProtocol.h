#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/Object.h"

class EventInfo;
class EventMainScene;
class EventScene;
class PacketRead;
namespace Net {
class Result;
}

// The event scene's lobby messages. Each event answer is applied to EventManager's records and
// shown on the main sub-scene when it is current (Main); every other message goes to the global
// handlers. A failure shows its notice, or writes "#Network : OnRecv_<answer> Error {0}".
class EventSceneProtocol : public std::enable_shared_from_this<EventSceneProtocol> {
  public:
    static std::shared_ptr<EventSceneProtocol> Create();

    // Keeps the scene, takes the lobby messages and drops any match-server connection and its
    // queues; false (logged "[PROTOCOL] Event scene object failed!") without a scene.
    bool Initialize(EventScene* owner);
    // Gives the lobby messages back to the global handlers.
    void Destroy();

    void OnRecvMessage(std::uint16_t pType, PacketRead& reader);
    // The main sub-scene when it is current, else null.
    EventMainScene* mainScene() const;

    // The item box's end after a settled match: the victory box shown again and refreshed.
    void OnRewardFinish(int eventUID);
    void OnSeasonalItemOpenFinish();
    void OnSlotItemOpenFinish();

  private:
    EventSceneProtocol() = default;
    // An event answer; false for another type.
    bool OnRecvEvent(std::uint16_t pType, PacketRead& reader);
    bool OnRecvSeasonal(std::uint16_t pType, PacketRead& reader);
    bool OnRecvSlot(std::uint16_t pType, PacketRead& reader);

    engine::Handle<EventScene> scene;
};
