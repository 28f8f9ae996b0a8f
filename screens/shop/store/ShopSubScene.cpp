#include "screens/shop/store/ShopSubScene.h"

#include <string_view>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/EnumName.h"
#include "model/Utility.h"

template <>
struct EnumNames<ShopSubSceneType> {
    static constexpr std::pair<ShopSubSceneType, std::string_view> entries[] = {
        {ShopSubSceneType::Main, "Main"}, {ShopSubSceneType::Max, "Max"}};
};

void ShopSubScene::Enter() {
    engine::Log::Error("[ShopScene] Enter SubScene - {0}", EnumToString(sceneType));
}
