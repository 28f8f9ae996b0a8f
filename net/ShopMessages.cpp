/*
 * Converts the shop messages between structs and bytes: the purchase request, the list of offers
 * and the purchase answer. Reader and writer mirror each other field by field, with no tags or
 * record lengths to recover by, so one field out of step shifts everything after it. The offer
 * list holds three counted lists in a fixed order, and the purchase answer ends early when its
 * result is not 0.
 */
#include "net/ShopMessages.h"

#include <limits>

#include "net/PacketRead.h"
#include "net/PacketWriter.h"

namespace Net::ShopMessages {

namespace {

using std::int32_t;
using std::uint8_t;

void WriteInt(PacketWriter& w, int value) { w.Serialize(static_cast<int32_t>(value)); }

// The count is one byte, so 255 entries fit. Without this test a list of 256 would be cast to a
// count of 0.
template <typename List>
bool Fits(const List& list) {
    return list.size() <= std::numeric_limits<uint8_t>::max();
}

}  // namespace

ShopBuy ShopBuy::Read(PacketRead& r) {
    ShopBuy m;
    m.shopID = r.ReadInt32();
    m.goodsType = r.ReadByte();
    return m;
}

bool ShopBuy::Write(PacketWriter& w) const {
    WriteInt(w, shopID);
    w.Serialize(goodsType);
    // Integer and byte fields cannot be refused, so false here means that the writer was already
    // refused by an earlier field.
    return !w.isRefused();
}

ShopListAnswer ShopListAnswer::Read(PacketRead& r) {
    ShopListAnswer m;
    // A count of 0 skips the loop, and the next field follows at once. A normal offer takes 19
    // bytes.
    for (int n = r.ReadByte(); n > 0; --n) {
        Normal e;
        // The leading byte of each record is read and dropped; Write puts 0 there. Removing the
        // read would shift orderNo and all that follows by one byte.
        r.ReadByte();
        e.orderNo = r.ReadByte();
        e.shopID = r.ReadInt32();
        e.costType = r.ReadByte();
        e.costValue = r.ReadInt32();
        e.itemID = r.ReadInt32();
        e.itemCount = r.ReadInt32();
        m.normal.push_back(e);
    }
    // The seconds stand between the first two lists and are present even when the recommended list
    // is empty.
    m.recommendSeconds = r.ReadInt32();
    // A recommended offer takes 26 bytes: two single bytes and six ints.
    for (int n = r.ReadByte(); n > 0; --n) {
        Recommend e;
        r.ReadByte();
        e.shopID = r.ReadInt32();
        e.buyCount = r.ReadInt32();
        e.buyLimit = r.ReadInt32();
        e.costType = r.ReadByte();
        e.costValue = r.ReadInt32();
        e.itemID = r.ReadInt32();
        e.itemCount = r.ReadInt32();
        m.recommend.push_back(e);
    }
    for (int n = r.ReadByte(); n > 0; --n) {
        Promotion e;
        r.ReadByte();
        e.shopID = r.ReadInt32();
        e.buyCount = r.ReadInt32();
        // The remaining time sits between the buy count and the limit here, unlike in the
        // recommended record.
        e.remainSeconds = r.ReadInt32();
        e.buyLimit = r.ReadInt32();
        e.costType = r.ReadByte();
        e.costValue = r.ReadInt32();
        e.persent = r.ReadInt32();
        e.discountValue = r.ReadInt32();
        // The items have no count on the wire. The loop fills the slots a new Promotion already
        // has, so both ends must agree on their number.
        for (Promotion::Item& item : e.items) {
            item.itemID = r.ReadInt32();
            item.count = r.ReadInt32();
        }
        m.promotion.push_back(e);
    }
    return m;
}

bool ShopListAnswer::Write(PacketWriter& w) const {
    // All three lists are tested before the first byte goes out, so a list that is too long leaves
    // the writer untouched.
    if (!Fits(normal) || !Fits(recommend) || !Fits(promotion)) return false;
    w.Serialize(static_cast<uint8_t>(normal.size()));
    for (const Normal& e : normal) {
        w.Serialize(uint8_t{0});
        w.Serialize(e.orderNo);
        WriteInt(w, e.shopID);
        w.Serialize(e.costType);
        WriteInt(w, e.costValue);
        WriteInt(w, e.itemID);
        WriteInt(w, e.itemCount);
    }
    WriteInt(w, recommendSeconds);
    w.Serialize(static_cast<uint8_t>(recommend.size()));
    for (const Recommend& e : recommend) {
        w.Serialize(uint8_t{0});
        WriteInt(w, e.shopID);
        WriteInt(w, e.buyCount);
        WriteInt(w, e.buyLimit);
        w.Serialize(e.costType);
        WriteInt(w, e.costValue);
        WriteInt(w, e.itemID);
        WriteInt(w, e.itemCount);
    }
    w.Serialize(static_cast<uint8_t>(promotion.size()));
    for (const Promotion& e : promotion) {
        w.Serialize(uint8_t{0});
        WriteInt(w, e.shopID);
        WriteInt(w, e.buyCount);
        WriteInt(w, e.remainSeconds);
        WriteInt(w, e.buyLimit);
        w.Serialize(e.costType);
        WriteInt(w, e.costValue);
        WriteInt(w, e.persent);
        WriteInt(w, e.discountValue);
        for (const Promotion::Item& item : e.items) {
            WriteInt(w, item.itemID);
            WriteInt(w, item.count);
        }
    }
    return !w.isRefused();
}

ShopBuyAnswer ShopBuyAnswer::Read(PacketRead& r) {
    ShopBuyAnswer m;
    m.result = r.ReadByte();
    // A failed purchase is a single byte. Reading on would throw at the end of the body; the other
    // fields keep their initial values.
    if (m.result != 0) return m;
    m.shopID = r.ReadInt32();
    m.goodsType = r.ReadByte();
    m.buyCount = r.ReadInt32();
    m.openKey = r.ReadInt32();
    m.gold = r.ReadInt32();
    m.cash = r.ReadInt32();
    return m;
}

bool ShopBuyAnswer::Write(PacketWriter& w) const {
    w.Serialize(result);
    // Stops at the same point as Read: 1 byte for a failure, 1 + 4 + 1 + 4 x 4 = 22 for a success.
    if (result != 0) return !w.isRefused();
    WriteInt(w, shopID);
    w.Serialize(goodsType);
    WriteInt(w, buyCount);
    WriteInt(w, openKey);
    WriteInt(w, gold);
    WriteInt(w, cash);
    return !w.isRefused();
}

}  // namespace Net::ShopMessages
