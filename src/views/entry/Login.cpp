#include "views/entry/Login.h"

#include "base/ClassWide.h"
#include "base/Markup.h"
#include "base/Text.h"
#include "model/transport/JSONRequest.h"
#include "model/transport/Session.h"
#include "platform/input/InputEvents.h"
#include "platform/system/Application.h"
#include "platform/system/LocalStore.h"
#include "platform/system/Settings.h"
#include "theme/Pictures.h"
#include "theme/Styles.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/controls/UIButton.h"
#include "zorcomponents/controls/UIInput.h"
#include "zorcomponents/engine/UI.h"

#include <fmt/format.h>

#include <random>

namespace views {

namespace {

constexpr std::string_view STORE = "login";
constexpr std::string_view USERNAME_KEY = "username";
constexpr std::string_view PASSWORD_KEY = "password";
constexpr std::string_view COOKIE_KEY = "cookie";
constexpr std::string_view COOKIE_HOST_KEY = "cookieHost";

/// Each sign-in is named afresh, and both stores keep the name: the plain one, whose writes are certain, tells whose
/// secrets are wanted, and the protected one whose it holds. A key ring out of reach at a sign-out or a hand-over keeps
/// the secrets of the member before when it comes back, and those, under another name or under none, are never used.
constexpr std::string_view SIGNED_IN_KEY = "signedIn";
constexpr int SIGN_IN_NAME_WORDS = 4;

constexpr const char* ALL_BUT_THE_BLANK = "^ ";

struct State {
    Weak<Sprite> screen;
    Weak<UIInput> username;
    Weak<UIInput> password;
    LocalStore plainStore{STORE, LocalStore::Protection::PLAIN};
    LocalStore protectedStore{STORE, LocalStore::Protection::PROTECTED};
};

State& state()
{
    return resettable<State>();
}

/// It comes from the settings, so neither a redirect nor the administrator's page moves it.
std::string registrationPage()
{
    const std::string webHost = Settings::value(Settings::WEB_HOST);
    return fmt::format("https://{}/registerUser.go",
                       webHost.empty() ? Settings::value(Settings::SERVICE_HOST) : webHost);
}

std::string withoutWhiteSpace(std::string text)
{
    std::erase_if(text, isWhiteSpace);
    return text;
}

/// The administrator's user name is half of a secret, and so is kept where the password is.
void storeUsername(const std::string& username)
{
    const bool secret = !username.empty() && username == Settings::value(Settings::ADMIN_USERNAME);
    (secret ? state().protectedStore : state().plainStore).write(USERNAME_KEY, username);
    (secret ? state().plainStore : state().protectedStore).remove(USERNAME_KEY);
}

std::optional<std::string> storedUsername()
{
    const auto plain = state().plainStore.read(USERNAME_KEY);
    return plain ? plain : state().protectedStore.read(USERNAME_KEY);
}

Ref<UIInput> bindField(std::string_view id, const std::optional<std::string>& stored)
{
    auto field = UI::findViewById<UIInput>(id);
    field->inputField()->restrict(ALL_BUT_THE_BLANK);
    if (stored)
        field->text(*stored);
    return field;
}

std::string newSignInName()
{
    std::random_device random;
    std::string name;
    for (int word = 0; word < SIGN_IN_NAME_WORDS; ++word)
        name += fmt::format("{:08x}", random());
    return name;
}

/// Whether the secrets in the protected store are those of the member who signed in last and has not signed out.
bool secretsAreWanted()
{
    const auto wanted = state().plainStore.read(SIGNED_IN_KEY);
    return wanted && !wanted->empty() && state().protectedStore.read(SIGNED_IN_KEY) == wanted;
}

void forgetSecrets()
{
    state().protectedStore.remove(PASSWORD_KEY);
    state().protectedStore.remove(COOKIE_KEY);
    state().protectedStore.remove(COOKIE_HOST_KEY);
    state().protectedStore.remove(SIGNED_IN_KEY);
}

void forgetStoredSecrets()
{
    state().plainStore.remove(SIGNED_IN_KEY);
    forgetSecrets();
}

/// Secrets that are not wanted (of a member who signed out, or who handed the phone on while the key ring was out of
/// reach) are not used, and the removal that may have failed then is tried again. A key ring out of reach now holds
/// nothing, and the plain store still tells whose secrets to take when it is back.
std::optional<std::string> storedPassword()
{
    if (secretsAreWanted())
        return state().protectedStore.read(PASSWORD_KEY);
    forgetSecrets();
    return {};
}

void signIn()
{
    const bool administrator = Login::isAdministrator(state().username->text(), state().password->text());
    state().screen->dispatchEvent(administrator ? Login::ADMIN : Login::LOGIN_ATTEMPT);
}

}  // namespace

Xml Login::LOGIN()
{
    return Xml::literal(
        fmt::format(R"(
        <vertical background="#222244">
            <skin>{background}</skin>
            <vertical id="centred" width="200" alignH="centre">
                <image>200,40</image>
                <input id="username" prompt="username" alignH="fill" background="#FFFFFF,#FFFFFF">
                    <font size="20"/>
                </input>
                <input id="password" prompt="password" password="true" alignH="fill" background="#FFFFFF,#FFFFFF">
                    <font size="20"/>
                </input>
                <button id="login" alignH="right" colour="#001122">{smallWhite}Login</button>
                <imageX alignH="centre" pixelSnapping="true">{logos}</imageX>
            </vertical>
            <label id="register" alignV="centre" alignH="fill"><font color="#FFFFFF" size="12"/>{invitation}</label>
            <label alignV="bottom">{smallBlue}version {version}</label>
        </vertical>)",
                    fmt::arg("background", Pictures::SIGN_IN_BACKGROUND), fmt::arg("smallWhite", Styles::SMALL_WHITE),
                    fmt::arg("logos", Pictures::logos()),
                    fmt::arg("invitation", "To create a Korbalt account:     " + escapeMarkup(registrationPage())),
                    fmt::arg("smallBlue", Styles::SMALL_LIGHT_BLUE), fmt::arg("version", JSONRequest::VERSION)));
}

// This page shows from the start, so its controls are there already.
void Login::construct(Sprite* screen)
{
    state().screen = screen;
    state().username = bindField("username", storedUsername());
    state().password = bindField("password", storedPassword());
    state().password->addEventListener(UIBlueText::ENTER, signIn);
    UI::findViewById("login")->addEventListener(UIButton::CLICKED, signIn);

    // The page was built before the interface was scaled, when the logo could not yet tell how many pixels it has.
    if (UI::scale() > 1)
        Pages::page(Pages::SIGN_IN)->doLayout();

    const auto link = UI::findViewById<InteractiveObject>("register");
    link->mouseEnabled(true);
    link->addEventListener(PointerEvent::DOWN, [] { Application::openUrl(registrationPage()); });
}

std::string Login::username()
{
    return withoutWhiteSpace(state().username->text());
}

std::string Login::password()
{
    return withoutWhiteSpace(state().password->text());
}

bool Login::isAdministrator(std::string_view username, std::string_view password)
{
    return !username.empty() && !password.empty() && username == Settings::value(Settings::ADMIN_USERNAME) &&
           password == Settings::value(Settings::ADMIN_PASSWORD);
}

void Login::clearFields()
{
    state().password->text("");
}

std::optional<std::string> Login::cookie()
{
    if (!secretsAreWanted())
        return {};
    return state().protectedStore.read(COOKIE_KEY);
}

std::optional<std::string> Login::cookieHost()
{
    if (!secretsAreWanted())
        return {};
    return state().protectedStore.read(COOKIE_HOST_KEY);
}

void Login::saveCookie(std::string_view token, std::string_view host)
{
    const std::string signIn = newSignInName();
    storeUsername(username());
    state().protectedStore.write(PASSWORD_KEY, password());
    state().protectedStore.write(COOKIE_KEY, token);
    state().protectedStore.write(COOKIE_HOST_KEY, host);
    state().protectedStore.write(SIGNED_IN_KEY, signIn);
    state().plainStore.write(SIGNED_IN_KEY, signIn);
}

void Login::forgetMember()
{
    forgetStoredSecrets();
    Session::end();
    SlideOutNavigation::endSession();
    state().screen->dispatchEvent(LOGGED_OUT);
}

void Login::logout()
{
    state().username->text("");
    clearFields();
    forgetMember();
    Pages::pages()->goToPage(Pages::SIGN_IN, UIPages::SLIDE_RIGHT);
}

}  // namespace views
