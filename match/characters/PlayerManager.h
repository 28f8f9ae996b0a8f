#pragma once
#include <vector>

#include "engine/Object.h"
#include "tables/E_PLAYER_POSITION.h"

class IGameManager;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace Match {
class GameInfo;
class Player;
class Team;
}  // namespace Match

// One prepared character: a card's costume model copy on one side (none when it could not be
// made).
struct PlayerHash {
    PlayerHash(int playerTID, int costumeID, engine::GameObject* go);
    int playerTID = 0;
    int costumeID = 0;
    engine::Handle<engine::GameObject> go;
};

// Turns the two sides' players into characters. While the match loads it makes one hidden costume
// model copy per side, card and costume; the play flow then puts the batter, the pitcher, the
// fielders and the runners on the field as simulation actors over those copies, and the
// simulation's animation moments are wired to the match.
class PlayerManager {
  public:
    explicit PlayerManager(IGameManager* gm) : gameMgr(gm) {}

    // A match that is not a simulator prepares its characters in a load step of kind Player.
    void Initialize(bool simulator);
    // The load step: both sides' characters (home first), then the animation moments' handlers.
    bool Load();
    void Update() {}
    // Destroys the character copies it made (at the end of the frame) and forgets them.
    void Destoy();

    void CreateBatter();
    void CreatePitcher();
    // The catcher first; when he cannot be made no fielder is.
    void CreateDefender();
    void CreateRunner(E_PLAYER_POSITION eRole, int nCardTID);
    void SetRunner(E_PLAYER_POSITION eType, int nOrder);
    // The prepared character (made now when missing) as the simulation's actor in the role.
    bool CreatePlayer(Match::Player* player, E_PLAYER_POSITION ePosition, bool bLeftThrow, bool bAtk);
    // A copy of the card's costume model under the side's parent, named after the role; null when
    // the card has no costume row or the model is not cached.
    engine::GameObject* CreatePlayerObject(Match::Player* player, E_PLAYER_POSITION ePosition,
                                           bool bHomeTeam);

    void MakePlayerObjectHash(Match::Team* team, bool bHomeTeam);
    int AddPlayerHash(bool bHomeTeam, int playerTID, int costumeID, bool bLeft, bool bAtk,
                      engine::GameObject* go);
    // The list index of the side's entry, or -1 with no object; bLeft and bAtk do not matter.
    int GetPlayerObject(bool bHomeTeam, int playerTID, int costumeID, bool bLeft, bool bAtk,
                        engine::GameObject*& go) const;
    // "[_HOME]" or "[_AWAY]" for the roles 1 to 13, "[COACH]" for the coaches, else none.
    static engine::Transform* GetPlayerParents(E_PLAYER_POSITION eRole, bool bHome);

    Match::Player* GetPlayer(E_PLAYER_POSITION position) const;
    Match::Player* GetRunner(E_PLAYER_POSITION position) const;

    Match::GameInfo* gameInfo() const;
    Match::Team* defenseTeam() const;
    Match::Team* attackTeam() const;
    Match::Player* pitcher() const { return GetPlayer(E_PLAYER_POSITION::ePP_P); }
    Match::Player* batter() const { return GetPlayer(E_PLAYER_POSITION::ePP_BATTER); }

    std::vector<PlayerHash> listHomePlayer;
    std::vector<PlayerHash> listAwayPlayer;
    IGameManager* gameMgr;

  private:
    // The shown character named for the batter's role, found among the copies this manager made
    // (the only objects it names by role) rather than by a search of the whole scene.
    engine::GameObject* ShownBatter() const;
    std::vector<PlayerHash>& List(bool bHomeTeam) { return bHomeTeam ? listHomePlayer : listAwayPlayer; }
    const std::vector<PlayerHash>& List(bool bHomeTeam) const {
        return bHomeTeam ? listHomePlayer : listAwayPlayer;
    }
};
