#pragma once
#include <memory>

#include "match/characters/DataTable.h"
#include "match/characters/EnvSetter.h"
#include "match/characters/GraphicsRecords.h"
#include "match/characters/IActive.h"

namespace Zelt::Models {

// Shows or hides what its type names on its own object: the object itself, its shadow plane or
// its renderer's shadows, by the table's record for a key.
class Graphics_ActiveSetter : public Graphics::EnvSetter {
  public:
    enum class ActiveType { None = 0, Shadow = 1, ReceiveShadows = 2 };

    bool changeImmediately = false;
    ActiveType actType = ActiveType::None;
    Graphics::DataTable<Graphics::Active> table;
    Graphics::Active setData;

    void BuildActiveObject();
    void RemoveActiveObject();
    // A new type (or `force`) drops the current object; the next use builds the new one.
    void OnChangeActiveObject(ActiveType type, bool force);
    Graphics::IActive* actObject() const { return actObject_.get(); }

    void Setting(int key) override { Setting(key, 0.0f, 0.0f); }
    void Setting(int key, float lerp, float changeTime) override;
    void Changing(float deltaTime) override;
    void SET(const Graphics::Active& data);
    void GET(Graphics::Active& data) const;

  protected:
    void Start() override { BuildActiveObject(); }
    void OnDestroy() override { RemoveActiveObject(); }

  private:
    std::unique_ptr<Graphics::IActive> actObject_;
};

}  // namespace Zelt::Models
