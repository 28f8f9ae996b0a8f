#pragma once
#include <string_view>
#include <utility>

#include "engine/Object.h"
#include "foundation/TSceneManager.h"

template <typename E>
struct EnumNames;

class TeamCreateManager;
class TeamCreateScene;
class TeamCreateSceneProtocol;
class TeamCreateSceneUI;

// The pages of club creation, in the order they are walked.
enum class TeamCreateSubSceneType { Lineup = 0, Select = 1, Platform = 2, Max = 3 };

template <>
struct EnumNames<TeamCreateSubSceneType> {
    using T = TeamCreateSubSceneType;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::Lineup, "Lineup"}, {T::Select, "Select"}, {T::Platform, "Platform"}, {T::Max, "Max"}};
};

// One page of club creation. Every page is a back scene and none a root scene; the scene's parts
// are reached through the scene and read as null once it is gone.
class TeamCreateSubScene : public TSceneManager<TeamCreateSubSceneType>::IScene {
  public:
    using Type = TeamCreateSubSceneType;

    TeamCreateSubScene(TeamCreateScene* scene, Type type);

    // Logs "[TeamCreate] Enter SubScene - {0}" with the page's name.
    void Enter() override;
    void Execute() override {}
    void Exit() override {}
    bool isRootScene() const override { return false; }
    bool isBackScene() const override { return true; }
    virtual bool Back() { return false; }

    Type sceneType;

  protected:
    TeamCreateScene* scene() const;
    TeamCreateSceneUI* sceneUI() const;
    TeamCreateSceneProtocol* sceneProtocol() const;
    TeamCreateManager* teamCreateMgr() const;

  private:
    engine::Handle<TeamCreateScene> scene_;
};
