/*
 * Holds a table of the node paths that scripts rely on and checks each against its screen's
 * template. The test loads a template by its type name, looks up every path from the root and
 * destroys the controls again. It neither signs in nor opens a page, so it covers the structure of
 * the templates and not what a screen fills in later.
 */
#include "tests/support/ScreenTest.h"

namespace Vantrel::Client::UI
{

using namespace Testing;

namespace
{

/// The paths by which scripts drive a screen. The screen's own lookups search in depth, so they would not notice a
/// named box that came between the root and one of these.
struct Template
{
    // The type's name without its namespace, which the test puts in front. Rows and dialogs have
    // entries of their own beside their pages, because each is loaded as a separate template.
    std::string Screen;
    // Each path starts below the template's root and names every box on the way, with the root
    // itself left out. Whoever moves or renames a node in a template has to change its path here,
    // and the scripts that use it as well.
    std::vector<std::string> Paths;
};

// These three strings must stay above the table. They are built at start-up in the order of their
// definition, and the table copies them while it is being built, so a string defined further down
// would still be unconstructed. A change here applies to every screen whose entry uses the string.
const std::string List = "ScrollViewVertical/Viewport/Content";
// Gives "PanelContent/ScrollViewVertical/Viewport/Content", for the pages that keep their list
// inside a panel. Pages with the list directly below the root use List alone.
const std::string PanelList = "PanelContent/" + List;
// The input box within a number selector. Where the selector sits deeper, the entry adds the box
// around it, as in "ContentItem/" + Field, which gives "ContentItem/NumberSelector/InputField".
const std::string Field = "NumberSelector/InputField";

// clang-format off
const Template Templates[] = {
    {"SettingUI", {"PanelChangePassword2/PanelPassowrd/InputFieldPassword", "PanelChangeUserName/PanelUserName/TextWhite"}},
    {"BattleRecordUI", {"ButtonClose/Text", "LogView/Image/TextBattleLog"}},
    {"MingGeUI", {"ButtonAuto/Text", "ButtonMingGe", "ButtonMingHun", "TextMingGeSummary", "TextMingHunSummary", List}},
    {"MingGeMainItemUI", {"TextName", "TextItemCount", "TextBuff", "TextCount", "ButtonAction/Text"}},
    {"MingGeContainerUI", {List}},
    {"MingGeItemUI", {"ContentItem/PanelTwoText/TextName", "ContentItem/PanelTwoText/TextStatus", "ContentItem/TextCost",
                      "ButtonUse", "ButtonRongLian", "ButtonChongZhu", "ButtonShengJie", "PanelMingGeItem/" + List}},
    {"MingGeBuffItemUI", {"TextName", "TextCount", "ButtonCuiLian"}},
    {"MingHunUI", {"TextName", PanelList}},
    {"MingHunGroupUI", {"Content", "TextName", "TextCount"}},
    {"MingHunItemUI", {"TextName", "TextCount"}},
    {"MingHunItemDialogUI", {"ButtonMask", "TextName", "TextMingHun", "TextMessage", Field, "ButtonRongLian", "ButtonRongZhu",
                             "ButtonClose"}},
    {"DaoShuUI", {"TextExp", "TextDunWuDian", PanelList}},
    {"DaoShuItemUI", {"TextName", "TextCount", "TextDescription", "TextBuff", "TextCost", "ButtonAction"}},
    {"DaoFaUI", {"TextDaoYin", "TextQianNeng", "TextDunWuDian", "TextDaoFa", "ButtonXunDao/TextCount", "ButtonShengYan",
                 "ProgressBar", List}},
    {"DaoFaItemUI", {"TextName", "TextCount", "ButtonAction/Text", "TextDescription", "TextBuff", "TextCost"}},
    {"ShengYanUI", {"TextDaoFa", "TextShengYan", List}},
    {"ShengYanItemUI", {"TextName", "TextDescription", "TextCount", "TextUsedCount", Field, "ButtonAction/Text", "ButtonUp",
                        "ButtonDown"}},
    {"QiDaoUI", {"TextLevel", "TextLuDing", "TextSaoDang", "TextQiLing", "TextQiangHuaShi", "ButtonXiuLian",
                 "ButtonUpgradeLuDing", List}},
    {"QiDaoItemUI", {"TextName", "TextCount", "TextBoss", "TextCost", "ButtonTiaoZhan", "ButtonSaoDang/Text"}},
    {"ZhuangBeiUI", {"TextLevel", "TextQiLing", "TextQiangHuaShi", List}},
    {"ZhuangBeiItemUI", {"TextName", "TextCount", "TextBuff", "TextCost", "ButtonEnhance", "ButtonUpgrade/Text"}},
    {"LunHuiUI", {"PanelLunHui/TextCount", "PanelBuffer/TextBuffer", List}},
    {"LunHuiItemUI", {"HideItem/TextNotice", "TextName", "TextCount", "TextBuff", "TextDescription", "ButtonAction",
                      "TextStatus"}},
    {"XiangXingUI", {"TextXiangXinDian", "TextXianYuan", "TextXiangXin", "ButtonInfo", "ButtonChongZhi", PanelList}},
    {"XiangXingItemUI", {"TextName", "TextCount", "TextType", "TextBuff", "TextCost", "ButtonAction"}},
    {"XiangXingInfoUI", {"ButtonMask", "ButtonYes"}},
    {"ShuXingUI", {"PanelBase/PanelBase/PanelFillTwoText/TextBuff", "PanelAttributes/PanelBase/PanelFillTwoText/TextBuff"}},
    {"TianFuUI", {"TextBenYuan", "TextDaoXin", "ButtonChongZhi", PanelList}},
    {"TianFuItemUI", {"TextName", "TextCount", "TextUse", "TextBuff", "TextCost", "ButtonAction", "ButtonUse/Text"}},
    {"DaoXinUI", {"ButtonReturn", "TextDaoXin", "TextGongDe", "TextTianDao", "ButtonDaoXin/Text", "ButtonDaoXin/TextCount",
                  "ButtonAutoStatus/Text", "ButtonShop", "ProgressBar", List}},
    {"DaoXinItemUI", {"HideItem/TextNotice", "ContentItem/TextName", "ContentItem/TextCount", "ContentItem/TextBuff",
                      "ContentItem/TextCost", "ContentItem/TextStatus", "ContentItem/TextRongHeCount",
                      "ContentItem/PanelTwoTextAndButton/ButtonAction", "ContentItem/ButtonRongHe/Text",
                      "ContentItem/ButtonAutoRongHe/Text"}},
    {"DaoHangUI", {"TextDaoXin", "TextDaoHang", "TextExp", "PanelWuDao/TextWuDao", List}},
    {"DaoHangItemUI", {"TextName", "TextLevel", "TextCount", "TextBuff", "ButtonWuDao/Text", Field}},
    {"DaoGuoUI", {"TextDaoGuoCount", "TextDaoGuo", "TextDaoYuan", "TextDaoLing", "TextDescription", "ButtonDaoNian", PanelList,
                  "TabBarToggleGroupDaoGuo/GirdLayout/Viewport/Content/ButtonDaoGuoAll"}},
    {"DaoGuoItemUI", {"TextName", "TextCount", "TextUse", "TextType", "TextBuff", "TextCost", "ButtonAction", "ButtonUse/Text",
                      "ButtonSell", "ButtonHuaDao", "ButtonSuDao", "ButtonYuDao"}},
    {"DaoNianUI", {"TextName", PanelList}},
    {"DaoNianGroupUI", {"TextName", "TextCount", "Content"}},
    {"DaoNianItemUI", {"TextName", "TextCount"}},
    {"DaoNianItemDialogUI", {"ButtonMask", "TextName", "TextDaoNian", "TextMessage", Field, "ButtonHeDao", "ButtonNingDao",
                             "ButtonHuaLing", "ButtonClose"}},
    {"JieMianUI", {"TextBuffer/TextBuffer", "TextBuffer/ButtonZhongZu", "ButtonDaoZhong", "TextDaoZhong", "TextDaDao",
                   "PanelDaDao/ButtonPoJie", "TextPoJie", List}},
    {"JieMianItemUI", {"TextName", "TextBuff", "TextCost"}},
    {"ZhongZuUI", {"PanelOptions/PanelQieHuan/TextBuffer", "PanelOptions/PanelZuZhang/TextZuZhang",
                   "PanelOptions/PanelZuZhang/ButtonTiaoZhan/Text", PanelList}},
    {"ZhongZuItemUI", {"PanelTwoTextAndButton/TextName", "PanelTwoTextAndButton/TextCount", "PanelTwoTextAndButton/ButtonAction",
                       "PanelFillTwoText/TextDescription", "PanelFillTwoText/TextDiDui", "PanelFillTwoText/TextBuffer"}},
    {"MiJingUI", {"TextTime", "ButtonBiGuan/Text", "ButtonMiXiu/Text", "TextDunWu", "ButtonGanWu", Field, "ButtonJinDi",
                  "TextWuXing", "TextDescription", "TextJinDi", PanelList}},
    {"MiJingItemUI", {"TextName", "TextCount"}},
    {"JinDiUI", {"TextBuff", "TextCount", "ButtonAction", "ButtonAction (7)", "ButtonLueDuo", "ButtonShouHu/Text", PanelList}},
    {"JinDiItemUI", {"TextName", "TextCount", "TextDescription", "TextSunShi", "TextHuoDe", "ButtonBoss", "HideItem"}},
    {"ShiDaoUI", {"Header/TextName", "PanelSuiJiShiDao/TextCount", "PanelSuiJiShiDao/ButtonSuiJi", "InputFieldUserName",
                  "ButtonTiaoZhang", "PanelGuDingShiDao/TextTianDao", "TextShiDaoLog", "ButtonFuMo", "PanelShiJieBoss/TextCount",
                  "PanelShiDaoAd/TextDescription", "PanelShiDaoAd/ButtonAd"}},
    {"WordBossUI", {"Header/TextName", "TextBossName", "TextChuDao", "TextJieYuan", "ButtonZhanDou", "ButtonJiYuan",
                    "TextBossInfo", "TextBossLog"}},
    {"JiYuanUI", {List}},
    {"JiYuanItemUI", {"TextName", "TextReward", "ButtonAction"}},
    {"XianYuanUI", {"ButtonXianYuan/TextCount", "ButtonReward/Text", "TextXianYuan", "TextPlace", "PanelPlace/TextDescription",
                    "TextDescription", "TextSweepStatus", "ProgressBar", List}},
    {"XianYuanItemUI", {"HideItem/TextNotice", "ContentItem/TextBuff", "ContentItem/TextCost", "ContentItem/TextName",
                        "ContentItem/TextCount", "ContentItem/TextSwapTime", "ContentItem/HideFunction",
                        "ContentItem/ButtonAction", "ContentItem/ButtonAll/Text", "ContentItem/" + Field}},
    {"RewardUI", {List}},
    {"RewardItemUI", {"TextName", "TextDescription", "TextReward", "ButtonAction"}},
    {"DaoYinUI", {"TextDaoYin", "TextQianNeng", "ButtonWenDao", "ProgressBar", "TextCount", List}},
    {"DaoYinItemUI", {"TextName", "TextCost", "TextSwapTime", "ButtonChuangDang/Text", Field}},
};
// clang-format on

}

using NodePathsTest = ScreenTest;

// The expectations do not stop the test, so one run reports every path that is missing, each with
// its screen. A screen that is absent from the table is not checked at all, so a new template
// needs an entry here.
TEST_F(NodePathsTest, EveryPathHoldsFromTheRootOfItsTemplate)
{
    for (const auto& [screen, paths] : Templates)
    {
        // One screen lives outside the others' namespace.
        const std::string scope = screen == "MiJingItemUI" ? "Vantrel.Client." : "Vantrel.Client.UI.";
        // Takes the full type name, such as "Vantrel.Client.UI.MingGeUI". The root belongs to this
        // turn of the loop and serves all paths of the entry.
        const Node root = UIManager::LoadTemplateControl(scope + screen);
        for (const std::string& path : paths)
            EXPECT_TRUE(root.Find(path)) << screen << ": " << path;
        // Comes after the last lookup, as the paths are searched in this very tree. Without it the
        // controls of each template would pile up while the loop goes through the table.
        root.Destroy();
    }
}

}
