#pragma once
#include <string>

#include "engine/Authored.h"
#include "foundation/MoneyType.h"
#include "ui/UIBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The content of the challenge reset's confirmation: the message and the price with its money.
class EventResetCostUI : public UIBase, public engine::Authored {
  public:
    void Apply(const std::string& msg, MoneyType type, int cost);

    engine::Handle<engine::Text> label_Message, label_Cost;
    engine::Handle<engine::Image> sprite_Cost;

    void Fields(engine::FieldVisitor& v) override;
};
