/*
 * Shows the nation and language held in a SelectInfo by looking both ids up in their tables. Init
 * writes the fixed titles, and Apply can run again whenever the choice changes.
 */
#include "ui/TeamCreateSelectConfirmUI.h"

#include "engine/FieldVisitor.h"
#include "startup/SelectInfo.h"
#include "tables/CountryTBL.h"
#include "tables/LanguageTBL.h"
#include "ui/TeamCreateSelectItemUI.h"
#include "ui/UIUtil.h"

void TeamCreateSelectConfirmUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_Title.get(), 960007);
    UIUtil::SetText(label_NationTitle.get(), 960008);
    UIUtil::SetText(label_LanguageTitle.get(), 960009);
}

void TeamCreateSelectConfirmUI::Apply(const TeamCreate::SelectInfo& info) {
    // The two lookups are independent, so a missing nation does not keep the language from being
    // shown.
    if (const CountryData* country = CountryTBL::GetData(info.nationID)) {
        // The nation reuses the list's item for its flag and name; no press handler is set on it
        // here.
        if (TeamCreateSelectItemUI* nation = nationUI.get()) nation->ApplyNation(*country);
    }
    if (const LanguageData* language = LanguageTBL::GetData(info.languageID))
        UIUtil::SetText(label_Language.get(), language->stringID);
}

void TeamCreateSelectConfirmUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Title", label_Title);
    v.Ref("label_NationTitle", label_NationTitle);
    v.Ref("label_LanguageTitle", label_LanguageTitle);
    v.Ref("label_Language", label_Language);
    v.Ref("nationUI", nationUI);
}
