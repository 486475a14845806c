#include "platform/desktop/DesktopSheets.h"

#include "engine/base/EnumNames.h"
#include "engine/time/Clock.h"
#include "engine/ui/InputField.h"

namespace fc {

VideoSheet::VideoSheet(Node& node, std::function<void(bool)> onClosed) : DesktopSheet(node)
{
    OnUse("adClose", [this, onClosed] { CloseWith(onClosed, false); });
    Run(Play(onClosed));
}

Routine VideoSheet::Play(std::function<void(bool)> onClosed)
{
    const float length = Authored<float>("seconds");
    const double end = GetClock().RealTime() + length;
    for (double left = length; left > 0; left = end - GetClock().RealTime()) {
        Find<Text>("countdown").SetNumber(static_cast<int>(std::ceil(left)));
        Find<Image>("progress").fillAmount = 1 - static_cast<float>(left) / length;
        co_await NextFrame();
    }
    CloseWith(onClosed, true);
}

StoreSheet::StoreSheet(Node& node, const InternalPayValue& product, std::function<void(bool)> onClosed)
    : DesktopSheet(node)
{
    Find<Image>("picture").SetSprite(fmt::format("products/{}", NameOf(product.type)));
    Find<Text>("productName").SetText(NameOfProduct(product));
    Find<Text>("price").SetText(product.moneyString);
    OnUse("storeBuy", [this, onClosed] { CloseWith(onClosed, true); });
    OnUse("storeCancel", [this, onClosed] { CloseWith(onClosed, false); });
}

std::string StoreSheet::NameOfProduct(const InternalPayValue& product) const
{
    if (product.type <= InternalPayType::gold6)
        return Localize("desktop.product.coins", product.gold);
    if (product.type <= InternalPayType::gem6)
        return Localize("desktop.product.gems", product.gem);
    return Localize(fmt::format("desktop.product.{}", NameOf(product.type)));
}

LoginSheet::LoginSheet(Node& node, std::function<void(const std::string&)> onClosed) : DesktopSheet(node)
{
    OnUse("loginConfirm", [this, onClosed] { CloseWith(onClosed, DisplayName()); });
    OnUse("loginCancel", [this, onClosed] { CloseWith(onClosed, std::string()); });
}

std::string LoginSheet::DisplayName() const
{
    const std::string& typed = Find<InputField>("loginName").GetText();
    return typed.find_first_not_of(' ') == typed.npos ? Localize("desktop.login.defaultName") : typed;
}

} // namespace fc
