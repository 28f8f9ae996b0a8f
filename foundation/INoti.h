#pragma once
#include "foundation/GameNotiType.h"

// One notice of the badge store: a kind, a value and an unread flag.
class INoti {
  public:
    virtual ~INoti() = default;
    virtual GameNotiType notiType() const = 0;
    virtual int notiValue() const = 0;
    // True while unread.
    virtual bool isActive() const = 0;
    // Marks the notice read; the flag each kind returns is its own.
    virtual bool Read() = 0;
    // Brings the notice up to date.
    virtual void Refresh() = 0;
    virtual bool IsEqurls(const INoti* data) const = 0;
    virtual void SetActive(bool active) = 0;
};
