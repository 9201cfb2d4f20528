#include "game/presentation/localization.h"

#include "engine/prefs/preference_store.h"
#include "engine/ui/input_field.h"
#include "game/presentation/localize_service.h"
#include "game/presentation/ui_localize.h"
#include "layouts/texts.h"
#include "layouts/widgets.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kTable[] = "KEY,French,English\nyes,oui,yes please\nonly,seul\ncount,{1} sur {0}\n";

class LocalizationTest : public GameTest {
 protected:
  static void Supply(const std::string& name, const std::string& bytes) {
    Resources::Register<TextAsset>(name, [=] {
      return std::make_shared<TextAsset>(TextAsset{name, bytes});
    });
  }

  template <class Localizer>
  static Text& Label(const std::string& text, Node* parent = nullptr) {
    Node& node = Node::Create("Label", parent);
    auto& label = node.Add<Text>();
    label.text = text;
    node.Add<Localizer>();
    return label;
  }
};

TEST_F(LocalizationTest, LookupsUseTheFirstLanguageUntilAnotherIsChosen) {
  Supply("Localization", kTable);
  EXPECT_EQ(Localization::Get("yes"), "oui");
  EXPECT_EQ(Localization::Get("yes", SystemLanguage::English), "yes please");
  EXPECT_EQ(Localization::Get("unknown"), "unknown");
  EXPECT_EQ(Localization::Format("count", 5, 2), "2 sur 5");
  EXPECT_EQ(Localization::GetWithFormat("[yes], [\n[only] [yes]["), "oui, [\nseul oui[");
  EXPECT_FALSE(Prefs().Has("Language"));

  Localization::SetLanguage("English");
  EXPECT_EQ(Prefs().GetString("Language"), "English");
  EXPECT_EQ(Localization::Get("only"), "seul");
  Localization::ReplaceKey("yes", "aye");
  EXPECT_EQ(Localization::Get("yes"), "aye");
  Localization::ReplaceKey("yes", "");
  EXPECT_EQ(Localization::Get("yes"), "yes please");
  EXPECT_THAT(Logged(LogLevel::Warning), IsEmpty());
}

TEST_F(LocalizationTest, FlawsCostOneWarningEachAndNoOtherRow) {
  Prefs().SetString("Language", "Thai");
  Supply("Localization", "KEY,English\na,old\n\"\n,no key\nlonely\na,new,extra\nb,last");
  EXPECT_EQ(Localization::Get("a"), "new");
  EXPECT_EQ(Localization::Get("b"), "last");
  EXPECT_EQ(Localization::Dictionary().size(), 2u);
  EXPECT_THAT(Logged(LogLevel::Warning),
              ElementsAre("Localization key 'a' is already present", "Language not found: Thai"));
}

TEST_F(LocalizationTest, WithoutATableTheLanguagesOwnFileServes) {
  Supply("Localization", "no languages");
  EXPECT_EQ(Localization::Get("yes"), "");
  EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("No localization data present"));

  Supply("English", "yes = indeed\nquit Mobile = leave");
  EXPECT_TRUE(Localization::Reload());
  EXPECT_EQ(Localization::Get("yes"), "indeed");
  EXPECT_TRUE(Localization::Exists("quit"));
}

TEST_F(LocalizationTest, ATableLoadedByAListenerIsMergedAndNotAnnounced) {
  Supply("Localization", kTable);
  int calls = 0;
  Localization::OnLocalize().Connect(Node::Create("Listener"), [&] {
    ++calls;
    Localization::LoadCSV("KEY,German,English\nyes,ja\nno,nein,no thanks", false);
  });
  EXPECT_THAT(Localization::KnownLanguages(), ElementsAre("French", "English", "German"));
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(Localization::Dictionary().at("yes"), ElementsAre("oui", "yes please", "ja"));
  EXPECT_THAT(Localization::Dictionary().at("no"), ElementsAre("", "no thanks", "nein"));
}

TEST_F(LocalizationTest, TheCheckReportsBrokenPlaceholdersAndTags) {
  Supply("Localization", "KEY,English\na,{0} of {1}\nb,{0 left\nc,<color=red>x</color>\nd,x</b>");
  Localization::Testlanguage();
  EXPECT_THAT(Logged(LogLevel::Error), testing::UnorderedElementsAre("Localize Error {0 left    b",
                                                                     "Localize Error x</b>    d"));
}

TEST_F(LocalizationTest, TheGamesTableIsWhole) {
  RegisterTexts();
  Localization::Testlanguage();
  for (const auto& [key, texts] : Localization::Dictionary()) {
    EXPECT_THAT(texts, ElementsAre(Not(IsEmpty()), Not(IsEmpty()))) << key;
  }
  EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(LocalizationTest, TheServiceTakesTheDevicesLanguageOnceIfThereIsATableForIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"fr_FR", "Warning"}, {"C", "Warning"}, {"vi_VN.UTF-8", "Cảnh báo"}};
  for (const auto& [locale, expected] : cases) {
    Prefs().Delete("Language");
    Prefs().Save();
    for (const char* deviceLocale : {locale, "en_US"}) {
      host.locale = deviceLocale;
      Restart();
      RegisterTexts();
      LocalizeService().Init();
      EXPECT_EQ(Localization::Get("tit_warning"), expected) << locale << ", " << deviceLocale;
    }
  }
}

TEST_F(LocalizationTest, TheServiceFindsTheDevicesLanguageInTheMainTableToo) {
  host.locale = "fr_FR";
  Restart();
  Supply("Localization", "KEY,English,French\nyes,yes please,oui");
  LocalizeService().Init();
  EXPECT_EQ(Localization::Get("yes"), "oui");
  EXPECT_EQ(Prefs().GetString("Language"), "French");
}

TEST_F(LocalizationTest, LabelsKeepTheirKeysAndRefreshWhenEnabled) {
  Supply("Localization", kTable);
  Text& plain = Label<UILocalize>("yes");
  auto& field = Node::Create("Field").Add<InputField>();
  field.textComponent = Label<UILocalize>("only", &field.GetNode());
  Node& picture = Node::Create("Picture");
  picture.Add<Image>();
  picture.Add<Text>().text = "yes";
  picture.Add<UILocalize>();
  Node& counter = Instantiate(MakeTemplate("Counter", [](Node& root) {
    auto& localizer = root.Add<UILocalizeWithNumber>();
    localizer.txtText = root.Add<Text>();
    localizer.key = "yes";
    localizer.number = 7;
  }));
  Step();
  EXPECT_EQ(field.Value(), "seul");
  EXPECT_EQ(picture.Get<Text>()->text, "yes");
  EXPECT_EQ(counter.Get<Text>()->text, "oui 7");

  Localization::SetLanguage("English");
  EXPECT_EQ(plain.text, "oui");
  plain.GetNode().SetActive(false);
  plain.GetNode().SetActive(true);
  EXPECT_EQ(plain.text, "yes please");
}

TEST_F(LocalizationTest, WithoutDataLabelsKeepTheirTextsAndANumberStandsAlone) {
  const Text& capitals = Label<UILocalizeToUpper>("wait");
  const Node& counter = Instantiate(MakeTemplate("Counter", [](Node& root) {
    auto& localizer = root.Add<UILocalizeWithNumber>();
    localizer.txtText = root.Add<Text>();
    localizer.key = "level";
    localizer.number = 7;
  }));
  Step();
  EXPECT_EQ(capitals.text, "wait");
  EXPECT_EQ(counter.Get<Text>()->text, " 7");
  EXPECT_THAT(Logged(LogLevel::Error), Contains("No localization data present"));
}

TEST_F(LocalizationTest, LetterCaseFollowsTheDevicesLocale) {
  Supply("Localization", "KEY,English\nwait,đANG TẢi");
  const Text& sentence = Label<UILocalizeFirstUpper>("wait");
  const Text& capitals = Label<UILocalizeToUpper>("wait");
  Step();
  EXPECT_EQ(sentence.text, "Đang tải");
  EXPECT_EQ(capitals.text, "ĐANG TẢI");
  host.locale = "tr_TR";
  EXPECT_EQ(ToUpper("i"), "İ");
}

}  // namespace
}  // namespace kestrum
