#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppTables.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "foundation/GameSetting.h"
#include "model/UserInfo.h"
#include "net/AccountMessages.h"
#include "net/GProtocol.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/Packet.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "screens/login/AccountDataLoader.h"
#include "screens/shop/account/DataGlobalProtocol.h"
#include "screens/shop/items/ItemComponentTypes.h"
#include "screens/shop/items/ItemOpenUI.h"
#include "server/AccountService.h"
#include "server/AccountStore.h"
#include "server/ItemService.h"
#include "server/LeagueRecordService.h"
#include "server/LeagueService.h"
#include "server/MatchService.h"
#include "server/ServerConnection.h"
#include "server/ShopService.h"
#include "tests/support/LocalServer.h"
#include "tests/support/NetClient.h"
#include "tests/support/SeededClub.h"
#include "tests/support/World.h"
#include "ui/AppMaster.h"
#include "ui/MainUI.h"

namespace itembox {

constexpr const char* kPlayer = "ITEMBOX-PLAYER-0001";
constexpr int kGoldBox = 100003;
constexpr int kDiaBox = 100005;
constexpr int kStarterBox = 100006;

// The built-in tables, loaded before the local server reads what it needs of them and emptied
// after the test.
struct Tables {
    Tables() {
        GameSetting::Initialize();
        GameSetting::UpdateLanguage(static_cast<int>(GameSetting::LANGUAGE::ENG));
        // The first label of the process makes the app's data, tables included, once.
        if (AppMaster::ensureData) AppMaster::ensureData();
        if (!AppTables::isValid()) AppTables::Initialize();
    }
    ~Tables() { AppTables::Destroy(); }
};

// A logged-in client of the local server (accounts and item boxes) with the lobby UI, the item
// screens wired as the app wires them, and the lobby messages handled as in any scene after the
// login. Steps the world one physics step at a time; the waits for the socket are the only
// real-time waits.
class ItemBoxTest : public testsupport::WorldTest {
  protected:
    // With `league`, the server also pairs accounts for league matches and runs their matches;
    // `more` registers further services before the server starts.
    explicit ItemBoxTest(bool league = false, const std::function<void(GameServer&)>& more = {})
        : local([this, league, &more](GameServer& server) {
              accounts = std::make_unique<AccountService>(server, "127.0.0.1");
              items = std::make_unique<ItemService>(server);
              shop = std::make_unique<ShopService>(server, *items);
              if (more) more(server);
              if (!league) return;
              records = std::make_unique<LeagueRecordService>(server, items.get());
              matches = std::make_unique<MatchService>(server, *records);
              leagues = std::make_unique<LeagueService>(server, *matches, "127.0.0.1");
          }) {
        MainUI::SettingUI();
        ItemComponentTypes::Register();
        ItemOpenUI::Bind();
        NetworkManager& net = NetworkManager::Inst();
        net.Initialize(actions);
        net.UpdateCertificateAuthority(local->certificateFile());
        net.UpdateAddress(SERVER_TYPE::GSERVER, "127.0.0.1", local->lobbyPort());
        net.CallBackRecv([](std::uint16_t type, PacketRead& reader) { Receive(type, reader); });
    }
    ~ItemBoxTest() override { NetworkManager::Inst().Release(); }

    // The lobby's answers as the login scene and the global handlers take them.
    static void Receive(std::uint16_t type, PacketRead& reader) {
        using Net::GProtocol;
        switch (static_cast<PROTOCOL_TYPE>(type)) {
            case PROTOCOL_TYPE::A_ACCOUNT_LOGIN: {
                Net::AccountMessages::LoginAnswer answer;
                GProtocol::OnRecv_A_ACCOUNT_LOGIN(reader, answer);
                return;
            }
            case PROTOCOL_TYPE::E_LOAD_GAMEDATA: {
                Net::AccountMessages::GameData data;
                GProtocol::OnRecv_E_LOAD_GAMEDATA(reader, data);
                return AccountDataLoader::ApplyGameData(data);
            }
            case PROTOCOL_TYPE::E_LOAD_CARDDATA: {
                Net::AccountMessages::CardData data;
                GProtocol::OnRecv_E_LOAD_CARDDATA(reader, data);
                AccountDataLoader::ApplyCardData(data);
                loaded() = true;
                return;
            }
            default:
                DataGlobalProtocol::Inst().OnRecvMessage(type, reader);
        }
    }
    static bool& loaded() {
        static bool value = false;
        return value;
    }

    bool StepUntil(const std::function<bool()>& done, int maxSteps = 3000) {
        for (int step = 0; step < maxSteps; ++step) {
            if (done()) return true;
            // A request's watchdog counts game time: while one waits for its answer the frames keep
            // to the clock, as a device's do, so a loaded machine's server is not given up on.
            NetworkManager::Inst().WaitForNetwork(Packet::Locked().empty() ? 2 : 20);
            engine::Engine::Step(engine::Time::fixedDeltaTime());
        }
        return done();
    }

    // Seeds the account (the server's new club, `change` applied) and logs it in.
    bool LogIn(const std::function<void(Net::AccountMessages::GameData&, Net::AccountMessages::CardData&)>&
                   change = {}) {
        Net::AccountMessages::GameData game = accounts->newGameData;
        Net::AccountMessages::CardData cards = accounts->newCardData;
        game.teamName = "Box Sox";
        if (change) change(game, cards);
        userKey = testsupport::SeedClub(local.server(), kPlayer, "Boxes", game, cards);
        return Connect();
    }
    // Connects the lobby and logs the seeded account in; true once its data arrived.
    bool Connect() {
        NetworkManager& net = NetworkManager::Inst();
        net.ConnectToServerEx([](NetworkResult) {}, SERVER_TYPE::GSERVER);
        if (!StepUntil([&] { return net.IsAuthenticated(SERVER_TYPE::GSERVER); })) return false;
        loaded() = false;
        Net::AccountMessages::AccountLogin login;
        login.userID = kPlayer;
        login.version = "1.0.0";
        Net::GProtocol::OnSend_R_ACCOUNT_LOGIN(login);
        return StepUntil([] { return loaded(); });
    }

    // Sends an event to the logged-in client, as the lobby does on its own.
    void SendEvent(PROTOCOL_TYPE type, const PacketWriter& body) {
        const std::vector<std::uint8_t> bytes = body.Bytes();
        local->ForEachConnection(SERVER_TYPE::GSERVER, [&](ServerConnection& c) {
            if (c.userKey == userKey) c.Send(type, bytes);
        });
    }

    // The club as the server stores it.
    Net::AccountMessages::GameData StoredGame() {
        Net::AccountMessages::GameData game;
        local->Call([&] {
            std::optional<AccountStore::Club> club = local->accounts().FindClub(userKey);
            PacketRead r(club->gameData);
            game = Net::AccountMessages::GameData::Read(r);
        });
        return game;
    }

    Tables tables;
    testsupport::TempDataDir data;
    std::unique_ptr<AccountService> accounts;
    std::unique_ptr<ItemService> items;
    std::unique_ptr<ShopService> shop;
    std::unique_ptr<LeagueRecordService> records;
    std::unique_ptr<MatchService> matches;
    std::unique_ptr<LeagueService> leagues;
    testsupport::LocalServer local;
    std::shared_ptr<testsupport::RecordingNetworkAction> actions =
        std::make_shared<testsupport::RecordingNetworkAction>();
    int userKey = 0;
};

}  // namespace itembox
