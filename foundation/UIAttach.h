#pragma once

// An empty base for UI attachments of a panel type.
template <typename T>
class UIAttach {
  public:
    virtual ~UIAttach() = default;
    virtual void SetActive(bool) {}
    virtual void Init() {}
    virtual void Clear() {}
};
