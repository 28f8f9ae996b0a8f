#pragma once
#include <array>
#include <cstdint>
#include <vector>

class PacketRead;
class PacketWriter;

// The bodies of the shop's messages, field by field in wire order, read and written by the same
// code on both ends. Read throws PacketReadError for a body shorter than its fields; Write
// returns false, having written nothing usable, when a list is longer than its one-byte count can
// say.
namespace Net::ShopMessages {

// R_SHOP_BUY (7302): the goods bought.
struct ShopBuy {
    int shopID = 0;
    std::uint8_t goodsType = 0;

    static ShopBuy Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_SHOP_LIST (7301): the ordinary goods, the recommended ones (with one remaining time for all)
// and the promotions; no result byte.
struct ShopListAnswer {
    struct Normal {
        std::uint8_t orderNo = 0;
        int shopID = 0;
        std::uint8_t costType = 0;
        int costValue = 0;
        int itemID = 0;
        int itemCount = 0;
    };
    struct Recommend {
        int shopID = 0;
        int buyCount = 0;
        int buyLimit = 0;
        std::uint8_t costType = 0;
        int costValue = 0;
        int itemID = 0;
        int itemCount = 0;
    };
    struct Promotion {
        struct Item {
            int itemID = 0;
            int count = 0;
        };
        int shopID = 0;
        int buyCount = 0;
        int remainSeconds = 0;
        int buyLimit = 0;
        std::uint8_t costType = 0;
        int costValue = 0;
        int persent = 0;
        int discountValue = 0;
        std::array<Item, 3> items{};
    };
    std::vector<Normal> normal;
    int recommendSeconds = 0;
    std::vector<Recommend> recommend;
    std::vector<Promotion> promotion;

    static ShopListAnswer Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_SHOP_BUY (7303): the rest follows only result 0; result 99 is a success without a body.
struct ShopBuyAnswer {
    static constexpr std::uint8_t kDoneWithoutBody = 99;

    std::uint8_t result = 0;
    int shopID = 0;
    std::uint8_t goodsType = 0;
    int buyCount = 0;
    int openKey = 0;
    int gold = 0, cash = 0;

    static ShopBuyAnswer Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

}  // namespace Net::ShopMessages
