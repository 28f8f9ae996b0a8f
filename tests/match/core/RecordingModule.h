/*
 * Test doubles that turn the calls made on a play module and on its UI into lines of text, so a
 * test can compare their order across both. They write through a reference to one Journal, which
 * must outlive them, and entries stand in call order. Initialize and Destroy are noted for the
 * module alone; the UI notes just its state calls.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/EnumNames.h"
#include "match/flow/Module.h"
#include "match/flow/ModuleUI.h"
#include "match/situation/GameStateType.h"
#include "match/situation/PlayModuleType.h"

// A play module and a module UI that write every call into one shared journal, as
// "<who>.<call>(<state>)".
struct Journal {
    std::vector<std::string> calls;
    void Add(const std::string& who, const char* call, GameStateType state) {
        calls.push_back(who + "." + call + "(" + EnumToString(state) + ")");
    }
};

class RecordingModule : public Module {
  public:
    RecordingModule(PlayModuleType type, Journal& journal) : type_(type), journal_(journal) {}
    bool Initialize(GameManager* gm) override {
        // Written before the base class runs, so the entry is there even when the base Initialize
        // returns false.
        journal_.calls.push_back(EnumToString(type_) + ".Initialize");
        return Module::Initialize(gm);
    }
    void Destroy() override { journal_.calls.push_back(EnumToString(type_) + ".Destroy"); }
    PlayModuleType GetModuleType() const override { return type_; }
    void OnEnter(GameStateType s) override { journal_.Add(EnumToString(type_), "Enter", s); }
    void OnUpdate(GameStateType s) override { journal_.Add(EnumToString(type_), "Update", s); }
    void OnExit(GameStateType s) override { journal_.Add(EnumToString(type_), "Exit", s); }

  private:
    PlayModuleType type_;
    Journal& journal_;
};

class RecordingModuleUI : public ModuleUI {
  public:
    RecordingModuleUI(PlayModuleType type, Journal& journal) : type_(type), journal_(journal) {}
    PlayModuleType GetModuleType() const override { return type_; }
    bool Initialize() override { return true; }
    void Destroy() override {}
    void OnEnter(GameStateType s) override { journal_.Add(Name(), "Enter", s); }
    void OnUpdate(GameStateType s) override { journal_.Add(Name(), "Update", s); }
    void OnExit(GameStateType s) override { journal_.Add(Name(), "Exit", s); }
    void OnModuleChanged(PlayModuleType) override {}

  private:
    // The prefix keeps the two apart when both have the same type: a type named X gives X.Enter
    // for the module and UIX.Enter for its UI.
    std::string Name() const { return "UI" + EnumToString(type_); }
    PlayModuleType type_;
    Journal& journal_;
};
