/*
 * Watches the request locks from a component's frame updates. Update adds up frame time and calls
 * Checking about once a second; Checking asks Packet for a stale lock, frees them all and then
 * runs the handler given to Active.
 */
#include "net/PacketChecker.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "net/Packet.h"

// Calling this again on the same object reuses its checker and replaces both limit and handler.
PacketChecker* PacketChecker::Active(engine::GameObject* go, float _normalTime, dgOnDisorder _onDisorder) {
    PacketChecker* checker = go->GetComponent<PacketChecker>();
    if (!checker) checker = go->AddComponent<PacketChecker>();
    checker->normalTime = _normalTime;
    checker->onDisorder = std::move(_onDisorder);
    return checker;
}

void PacketChecker::Refresh(float _normalTime) {
    engine::GameObject* go = engine::GameObject::Find("[Network]");
    if (PacketChecker* checker = go ? go->GetComponent<PacketChecker>() : nullptr)
        checker->normalTime = _normalTime;
}

void PacketChecker::UnlockAll() {
    Packet::LogLockedPacket();
    Packet::UnlockAll();
    Packet::UnlockAllAX();
}

void PacketChecker::Update() {
    sinceCheck += engine::Time::deltaTime();
    if (sinceCheck < 1.0f) return;
    // The surplus is dropped: a frame of 3.5 seconds leads to one check, not three.
    sinceCheck = 0.0f;
    Checking();
}

void PacketChecker::Checking() {
    if (pauseState || !Packet::IsDisorder(normalTime)) return;
    engine::Log::Warning("~~~~~~~~~~~~ Network packet disorder ~~~~~~~~~~~~");
    // Logged and released before the handler runs, so locks the handler takes are not wiped here.
    UnlockAll();
    if (onDisorder) onDisorder();
}

void PacketChecker::OnApplicationPause(bool paused) {
    pauseState = paused;
    if (!paused) Packet::RefreshLockTime();
}
