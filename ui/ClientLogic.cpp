/*
 * Registers the client's screens, entry points and message handler with the host's assembly, each
 * under a name and mostly with a factory that makes the object on demand. DescribeClientLogic is
 * the whole list, and the templates above it turn C++ types into registrations. It also fills two
 * function slots of the client core, through which that core brings up dialogs without knowing the
 * screen classes. A new screen has to be included and listed here before the host can make it by
 * name.
 */
#include "ui/ClientLogic.h"

#include "client/Dialogs.h"
#include "client/handlers/ServerMessageHandler.h"
#include "host/hotfix/HotfixAssembly.h"
#include "ui/battle/BattleRecordUI.h"
#include "ui/battle/BattleUnitUI.h"
#include "ui/features/dao_fa/DaoFaItemUI.h"
#include "ui/features/dao_fa/DaoFaUI.h"
#include "ui/features/dao_guo/DaoGuoItemUI.h"
#include "ui/features/dao_guo/DaoGuoUI.h"
#include "ui/features/dao_hang/DaoHangItemUI.h"
#include "ui/features/dao_hang/DaoHangUI.h"
#include "ui/features/dao_nian/DaoNianGroupUI.h"
#include "ui/features/dao_nian/DaoNianItemDialogUI.h"
#include "ui/features/dao_nian/DaoNianItemUI.h"
#include "ui/features/dao_nian/DaoNianUI.h"
#include "ui/features/dao_shu/DaoShuItemUI.h"
#include "ui/features/dao_shu/DaoShuUI.h"
#include "ui/features/dao_xin/DaoXinItemUI.h"
#include "ui/features/dao_xin/DaoXinUI.h"
#include "ui/features/dao_yin/DaoYinItemUI.h"
#include "ui/features/dao_yin/DaoYinUI.h"
#include "ui/features/jie_mian/JieMianItemUI.h"
#include "ui/features/jie_mian/JieMianUI.h"
#include "ui/features/jin_di/JinDiItemUI.h"
#include "ui/features/jin_di/JinDiUI.h"
#include "ui/features/lun_hui/LunHuiItemUI.h"
#include "ui/features/lun_hui/LunHuiUI.h"
#include "ui/features/mi_jing/MiJingItemUI.h"
#include "ui/features/mi_jing/MiJingUI.h"
#include "ui/features/ming_ge/MingGeBuffItemUI.h"
#include "ui/features/ming_ge/MingGeContainerUI.h"
#include "ui/features/ming_ge/MingGeItemUI.h"
#include "ui/features/ming_ge/MingGeMainItemUI.h"
#include "ui/features/ming_ge/MingGeUI.h"
#include "ui/features/ming_hun/MingHunGroupUI.h"
#include "ui/features/ming_hun/MingHunItemDialogUI.h"
#include "ui/features/ming_hun/MingHunItemUI.h"
#include "ui/features/ming_hun/MingHunUI.h"
#include "ui/features/qi_dao/QiDaoItemUI.h"
#include "ui/features/qi_dao/QiDaoUI.h"
#include "ui/features/reward/RewardItemUI.h"
#include "ui/features/reward/RewardUI.h"
#include "ui/features/sheng_yan/ShengYanItemUI.h"
#include "ui/features/sheng_yan/ShengYanUI.h"
#include "ui/features/shi_dao/ShiDaoUI.h"
#include "ui/features/shu_xing/ShuXingUI.h"
#include "ui/features/tian_fu/TianFuItemUI.h"
#include "ui/features/tian_fu/TianFuUI.h"
#include "ui/features/world_boss/JiYuanItemUI.h"
#include "ui/features/world_boss/JiYuanUI.h"
#include "ui/features/world_boss/WordBossUI.h"
#include "ui/features/xian_yuan/XianYuanItemUI.h"
#include "ui/features/xian_yuan/XianYuanUI.h"
#include "ui/features/xiang_xing/XiangXingInfoUI.h"
#include "ui/features/xiang_xing/XiangXingItemUI.h"
#include "ui/features/xiang_xing/XiangXingUI.h"
#include "ui/features/zhong_zu/ZhongZuItemUI.h"
#include "ui/features/zhong_zu/ZhongZuUI.h"
#include "ui/features/zhuang_bei/ZhuangBeiItemUI.h"
#include "ui/features/zhuang_bei/ZhuangBeiUI.h"
#include "ui/framework/UIManagerAdaptor.h"
#include "ui/login/LoginUI.h"
#include "ui/main/MainUI.h"
#include "ui/practice/FeatureItemUI.h"
#include "ui/practice/FeatureUI.h"
#include "ui/practice/PracticeUI.h"
#include "ui/ranking/RankingItemUI.h"
#include "ui/ranking/RankingUI.h"
#include "ui/settings/SettingUI.h"
#include "ui/shop/ShopUI.h"
#include "ui/titles/ChengHaoItemUI.h"
#include "ui/titles/ChengHaoUI.h"
#include "ui/titles/YuanLiUI.h"
#include "ui/widgets/BuffItemUI.h"
#include "ui/widgets/PopupMessageUI.h"
#include "ui/widgets/RewardsDialogUI.h"
#include "ui/widgets/TabToggleUI.h"

namespace Vantrel::Client::UI
{

namespace
{

// Registers one screen under its name, with the factory that makes it and a SetActive method that
// the host can call by name.
void AddScreen(HotfixAssembly& assembly, std::string typeName, std::function<std::shared_ptr<IUI>()> create)
{
    // The cast is not checked at run time, so every type registered here has to derive from
    // BaseUI. The plus sign below turns the lambda into a plain function pointer, which works only
    // while it captures nothing.
    const auto setActive = [](IUI& screen, bool active) { static_cast<BaseUI&>(screen).SetActive(active); };
    assembly.AddScreen(std::move(typeName), std::move(create)).AddMethod("SetActive", +setActive);
}

// Registers the types one by one from left to right. The name comes from the C++ type, and each
// call of a factory makes a new object. The types need a constructor without arguments.
template <typename... Screens>
void AddScreens(HotfixAssembly& assembly)
{
    (AddScreen(assembly, UIManagerAdaptor::GetTypeName(typeid(Screens)),
               []() -> std::shared_ptr<IUI> { return std::make_shared<Screens>(); }),
     ...);
}

// Registers one class many times, once for each kind of feature, because its objects differ by the
// kind they are given and not by their type. With three kinds, one call adds three names.
template <typename Screen>
void AddFeatureScreens(HotfixAssembly& assembly)
{
    // The factory keeps a reference to the kind and uses it long after this loop, so the kinds
    // that GetAll hands out have to live as long as the assembly's factories.
    for (const FeatureKind& kind : FeatureKind::GetAll())
        AddScreen(assembly, Screen(kind).GetTypeName(),
                  [&kind]() -> std::shared_ptr<IUI> { return std::make_shared<Screen>(kind); });
}

}

void DescribeClientLogic(HotfixAssembly& assembly)
{
    // The slots are set before anything is registered, so they are filled by the time this
    // function returns.
    Dialogs::ShowRewards = BaseUI::DisplayMessageResult;
    Dialogs::ShowPopup = [](const std::string& message, const std::string& color, int index) {
        // The values travel by key, so the three keys have to stay the same as those that the
        // popup reads.
        UIManagerAdaptor::ShowUI<PopupMessageUI>({{"message", message}, {"color", color}, {"index", index}});
    };

    // These names are plain strings and do not follow a renamed class or namespace. They have to
    // equal what the host asks for.
    assembly.AddType("Vantrel.Client.Global").AddStaticMethod("InitializeData", Global::InitializeData);
    // A hook that the host may call; this client logic has nothing to do in it.
    assembly.AddType("Vantrel.Client.ClientHotfix").AddStaticMethod("Init", +[] {});
    // The host gets a factory here too, so the handler is made when asked for and not during
    // registration.
    assembly.AddMessageHandler("Vantrel.Client.ServerMessageHandler",
                               [] { return std::make_shared<ServerMessageHandler>(); });

    // The frame of the game, and what any page may bring up.
    AddScreens<LoginUI, MainUI, SettingUI, ShopUI>(assembly);
    AddScreens<RankingUI, RankingItemUI>(assembly);
    AddScreens<BuffItemUI, PopupMessageUI, RewardsDialogUI, TabToggleUI>(assembly);
    // The left and the right unit are types of their own, so each has its own name, though one
    // header declares both.
    AddScreens<BattleRecordUI, BattleUnitLeftUI, BattleUnitRightUI>(assembly);

    // The practice screen, and all that it leads to.
    AddScreens<PracticeUI>(assembly);
    // These two classes take a kind in their constructor, so they cannot go through AddScreens.
    // Both calls run over the same list of kinds, which gives every kind a page and an item.
    AddFeatureScreens<FeatureUI>(assembly);
    AddFeatureScreens<FeatureItemUI>(assembly);
    AddScreens<ChengHaoUI, ChengHaoItemUI, YuanLiUI>(assembly);
    AddScreens<DaoShuUI, DaoShuItemUI>(assembly);
    AddScreens<DaoFaUI, DaoFaItemUI>(assembly);
    AddScreens<ShengYanUI, ShengYanItemUI>(assembly);
    AddScreens<QiDaoUI, QiDaoItemUI>(assembly);
    AddScreens<ZhuangBeiUI, ZhuangBeiItemUI>(assembly);
    // Pages and the parts shown in them are registered alike, each under its own name, so a new
    // part needs an entry here as much as a new page does.
    AddScreens<MingGeUI, MingGeMainItemUI, MingGeContainerUI, MingGeItemUI, MingGeBuffItemUI>(assembly);
    AddScreens<MingHunUI, MingHunGroupUI, MingHunItemUI, MingHunItemDialogUI>(assembly);
    AddScreens<LunHuiUI, LunHuiItemUI>(assembly);
    AddScreens<XiangXingUI, XiangXingItemUI, XiangXingInfoUI>(assembly);
    AddScreens<ShuXingUI>(assembly);
    AddScreens<TianFuUI, TianFuItemUI>(assembly);

    // The world, which the main screen's other buttons lead to.
    AddScreens<DaoXinUI, DaoXinItemUI>(assembly);
    AddScreens<DaoHangUI, DaoHangItemUI>(assembly);
    AddScreens<DaoGuoUI, DaoGuoItemUI>(assembly);
    // The item and its dialog are separate entries, as they are for MingHun above.
    AddScreens<DaoNianUI, DaoNianGroupUI, DaoNianItemUI, DaoNianItemDialogUI>(assembly);
    AddScreens<JieMianUI, JieMianItemUI>(assembly);
    AddScreens<ZhongZuUI, ZhongZuItemUI>(assembly);
    AddScreens<MiJingUI, MiJingItemUI>(assembly);
    AddScreens<JinDiUI, JinDiItemUI>(assembly);
    AddScreens<ShiDaoUI>(assembly);
    // The registered name comes from the type, so renaming one of these classes can change the
    // name by which the host finds it.
    AddScreens<WordBossUI, JiYuanUI, JiYuanItemUI>(assembly);
    AddScreens<XianYuanUI, XianYuanItemUI>(assembly);
    AddScreens<RewardUI, RewardItemUI>(assembly);
    AddScreens<DaoYinUI, DaoYinItemUI>(assembly);
}

}
