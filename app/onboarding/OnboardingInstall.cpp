/*
 * Runs the first-start builder's Install and gives the settings builder GetAndShow as a callback,
 * without calling it here.
 */
#include "app/onboarding/OnboardingInstall.h"

#include "app/onboarding/FirstStartDialogBuilder.h"
#include "app/onboarding/SpecialItemsGetHelper.h"
#include "app/settings/SettingDialogBuilder.h"

void InstallOnboarding() {
    FirstStartDialogBuilder::Install();
    SettingDialogBuilder::SetSpecialItemsShower(&SpecialItemsGetHelper::GetAndShow);
}
