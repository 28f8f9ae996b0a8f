#pragma once

class AppPop {
  public:
    // This thread's one instance (see Singleton).
    static AppPop& Inst();
};
