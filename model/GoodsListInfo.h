#pragma once
#include <memory>
#include <optional>
#include <vector>

class GoodsInfo;
enum class GoodsType;
enum class ItemEffectType;

// The goods of one goods type in the order the server listed them; no two share a uID. Goods are
// held by shared pointer: the screens showing them see a purchase's new count.
class GoodsListInfo {
  public:
    explicit GoodsListInfo(GoodsType type) : eGoodsType(type) {}

    GoodsType eGoodsType;
    std::vector<std::shared_ptr<GoodsInfo>> lstData;

    int count() const { return static_cast<int>(lstData.size()); }
    void Clear() { lstData.clear(); }
    // A missing goods and a repeated uID are ignored: the first stays.
    void Add(std::shared_ptr<GoodsInfo> goods);
    std::shared_ptr<GoodsInfo> Find(int uID) const;
    std::shared_ptr<GoodsInfo> FindByItemID(int itemID) const;
    // The goods whose item is of that kind, in order (goods without an item skipped); none when
    // no goods matches.
    std::optional<std::vector<std::shared_ptr<GoodsInfo>>> Get(ItemEffectType type) const;
};
