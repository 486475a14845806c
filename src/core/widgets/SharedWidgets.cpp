/*
 * Ties behaviour classes to the names that templates use for them. The names are plain strings,
 * apart from the class names, so a class can be renamed without touching a template, but a changed
 * string no longer matches the templates that use it.
 */
#include "core/widgets/SharedWidgets.h"

#include "core/widgets/CoinResEffect.h"
#include "core/widgets/RewardAnimation.h"
#include "core/widgets/UIAudio.h"
#include "core/widgets/UIDialogAnimation.h"
#include "core/widgets/UIFallAnimation.h"
#include "core/widgets/UIMaterialProp.h"
#include "core/widgets/VipSprite.h"
#include "engine/mvvm/ViewLocator.h"

namespace fc {

void RegisterSharedWidgets(ViewLocator& views)
{
    views.RegisterBehaviour<CoinResEffect>("CoinResEffect");
    views.RegisterBehaviour<RewardAnimation>("RewardAnimation");
    views.RegisterBehaviour<UIAudio>("UIAudio");
    views.RegisterBehaviour<UIDialogAnimation>("UIDialogAnimation");
    views.RegisterBehaviour<UIFallAnimation>("UIFallAnimation");
    views.RegisterBehaviour<UIMaterialProp>("UIMaterialProp");
    // Its header comes in through UIDialogAnimation.h.
    views.RegisterBehaviour<UIScaleAnimation>("UIScaleAnimation");
    views.RegisterBehaviour<VipSprite>("VipSprite");
}

} // namespace fc
