#include "Journey.h"

#include "base/ClassWide.h"
#include "drive/FolderStores.h"
#include "support/Files.h"
#include "views/shell/Pages.h"
#include "zorcomponents/controls/UIInput.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace journeys {
namespace {

using ::testing::HasSubstr;
using Protection = LocalStore::Protection;

constexpr auto STORE = "login";
/// The name of the sign-in of an earlier run, which both stores keep.
constexpr auto EARLIER = "earlier";

/// A member whose phone kept the sign-in of an earlier run, in a folder of the driver's.
class ReturningMember : public Journey {
protected:
    void SetUp() override
    {
        setenv("KORBALT_SERVICE_HOST", _service.host().c_str(), 1);
        setenv("KORBALT_CA_FILE", _service.caFile().c_str(), 1);
        setenv("KORBALT_ADMIN_USER", "chief", 1);
        setenv("KORBALT_ADMIN_PASSWORD", "whistle", 1);
        setenv("KORBALT_TEST_USER", standin::account::DEMO, 1);
        setenv("KORBALT_TEST_PASSWORD", standin::account::passwordOf(standin::account::DEMO).c_str(), 1);
        // The process's own, since the same test may run at once in another process.
        _folder = support::scratchFolder() / "stores";
        std::filesystem::remove_all(_folder);
        _stores = make<drive::FolderStores>(_folder);
    }

    void TearDown() override { std::filesystem::remove_all(_folder); }

    /// What an earlier run left in the folder: the member stayed signed in, or signed out while the protected store
    /// could not be reached, which kept the secrets.
    void kept(const std::string& user, const std::string& password, bool signedIn = true)
    {
        standin::Json plain{{"username", user}};
        if (signedIn)
            plain["signedIn"] = EARLIER;
        _stores->write(STORE, Protection::PLAIN, plain.dump());
        _stores->write(STORE, Protection::PROTECTED,
                       standin::Json{{"password", password}, {"cookie", "old"}, {"signedIn", EARLIER}}.dump());
    }

    void startWithStores()
    {
        _driver = std::make_unique<drive::Driver>();
        _driver->keepStoresIn(_folder);
        drive::openClient(*_driver->stage());
        finish();
    }

    standin::Json store(Protection protection) const
    {
        return standin::Json::parse(_stores->read(STORE, protection), nullptr, false);
    }

    std::string file(Protection protection) const
    {
        std::ifstream in(_stores->fileOf(STORE, protection));
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path _folder;
    Ref<drive::FolderStores> _stores;
};

TEST_F(ReturningMember, SignsInAtOnceWithTheStoredPair)
{
    kept(standin::account::DEMO, standin::account::passwordOf(standin::account::DEMO));
    startWithStores();
    const auto logins = received("login");
    ASSERT_THAT(logins, SizeIs(1));
    EXPECT_EQ(logins[0].data["u"], standin::account::DEMO);
    EXPECT_EQ(logins[0].data["p"], standin::account::passwordOf(standin::account::DEMO));
    EXPECT_EQ(Pages::pages()->pageNumber(), Pages::TABS);
    EXPECT_TRUE(shows("Ironwood Dynasty")) << screen();
    EXPECT_FALSE(shows("Admin"));
}

TEST_F(ReturningMember, TheAdministratorPairOpensAdministratorModeWithoutEverBeingSent)
{
    kept("chief", "whistle");
    startWithStores();
    const auto logins = received("login");
    ASSERT_THAT(logins, SizeIs(1));
    EXPECT_EQ(logins[0].data["u"], standin::account::DEMO);
    tapTab("Admin");
    EXPECT_EQ(Pages::pages()->pageNumber(), Pages::ADMIN);
}

TEST_F(ReturningMember, AfterASignOutWhatThePhoneStillKeepsIsNotUsedAndGoes)
{
    kept(standin::account::DEMO, standin::account::passwordOf(standin::account::DEMO), false);
    startWithStores();
    EXPECT_THAT(received("login"), IsEmpty());
    EXPECT_EQ(Pages::pages()->pageNumber(), Pages::SIGN_IN);
    EXPECT_TRUE(shows("demo")) << screen();
    EXPECT_EQ(_driver->find<zorcomponents::UIInput>("password")->text(), "");
    EXPECT_FALSE(store(Protection::PROTECTED).contains("password"));
    EXPECT_FALSE(store(Protection::PROTECTED).contains("cookie"));
}

/// The member before handed the phone on, or signed in again, while the protected store could not be reached: it
/// still holds the secrets of the sign-in before, or those that a client which did not yet name its sign-ins left.
TEST_F(ReturningMember, SecretsOfAnotherSignInAreNeitherSentNorShownAndGo)
{
    const std::pair<const char*, standin::Json> others[] = {
        {EARLIER, {{"password", "theirs"}, {"cookie", "old"}, {"signedIn", "before"}}},
        {"true", {{"password", "theirs"}, {"cookie", "old"}}},
    };
    for (const auto& [signedIn, secrets] : others) {
        _stores->write(STORE, Protection::PLAIN, standin::Json{{"username", "demo"}, {"signedIn", signedIn}}.dump());
        _stores->write(STORE, Protection::PROTECTED, secrets.dump());
        startWithStores();

        EXPECT_THAT(received("login"), IsEmpty()) << signedIn;
        EXPECT_EQ(Pages::pages()->pageNumber(), Pages::SIGN_IN);
        EXPECT_TRUE(shows("demo")) << screen();
        EXPECT_EQ(_driver->find<zorcomponents::UIInput>("password")->text(), "");
        EXPECT_FALSE(store(Protection::PROTECTED).contains("password")) << signedIn;
        EXPECT_FALSE(store(Protection::PROTECTED).contains("cookie")) << signedIn;
        _driver.reset();
        base::resetClassWide();
    }
}

TEST_F(ReturningMember, WithoutAPasswordOnlyTheNameIsFilledIn)
{
    _stores->write(STORE, Protection::PLAIN, standin::Json{{"username", "demo"}}.dump());
    startWithStores();
    EXPECT_THAT(received("login"), IsEmpty());
    EXPECT_EQ(Pages::pages()->pageNumber(), Pages::SIGN_IN);
    EXPECT_TRUE(shows("demo")) << screen();
}

/// What the next run finds: the name in the plain store, the password and the token only in the protected one, and
/// after a sign-out only the name.
TEST_F(ReturningMember, ASignInLeavesThePairForTheNextRunAndASignOutTakesThePasswordAway)
{
    startWithStores();
    signIn(standin::account::DEMO);
    const std::string password = standin::account::passwordOf(standin::account::DEMO);
    const auto plain = store(Protection::PLAIN);
    const auto secrets = store(Protection::PROTECTED);
    EXPECT_EQ(plain.value("username", ""), "demo");
    EXPECT_THAT(plain.value("signedIn", ""), Not(IsEmpty()));
    EXPECT_EQ(secrets.value("signedIn", ""), plain.value("signedIn", ""));
    EXPECT_EQ(secrets.value("password", ""), password);
    EXPECT_THAT(secrets.value("cookie", ""), Not(IsEmpty()));
    EXPECT_THAT(file(Protection::PLAIN), Not(HasSubstr(password)));

    tapText("Log Out");
    EXPECT_EQ(Pages::pages()->pageNumber(), Pages::SIGN_IN);
    EXPECT_EQ(store(Protection::PLAIN), (standin::Json{{"username", "demo"}}));
    EXPECT_FALSE(store(Protection::PROTECTED).contains("password"));
}

/// The driver's stand-in for the key ring is a file in the clear, so it is the owner's alone, and a link planted where
/// it is written leads nowhere.
TEST_F(ReturningMember, TheProtectedFileIsTheOwnersAloneAndFollowsNoLink)
{
    const auto elsewhere = _folder / "elsewhere";
    const auto protectedFile = _stores->fileOf(STORE, Protection::PROTECTED);
    std::filesystem::create_directories(_folder);
    std::ofstream(elsewhere).flush();
    for (const char* suffix : {"", ".new"})
        std::filesystem::create_symlink(elsewhere, protectedFile.string() + suffix);

    startWithStores();
    signIn(standin::account::DEMO);
    EXPECT_EQ(std::filesystem::file_size(elsewhere), 0U);
    ASSERT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(protectedFile)));
    EXPECT_EQ(std::filesystem::status(protectedFile).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_THAT(file(Protection::PROTECTED), HasSubstr(standin::account::passwordOf(standin::account::DEMO)));
}

}  // namespace
}  // namespace journeys
