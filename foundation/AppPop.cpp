/*
 * Supplies Singleton with the factory that creates the AppPop instance.
 */
#include "foundation/AppPop.h"

#include "foundation/Singleton.h"

AppPop& AppPop::Inst() {
    return Singleton<AppPop>::Inst([] { return new AppPop(); });
}
