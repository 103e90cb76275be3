#include "views/filters/FilterPages.h"

#include "base/ClassWide.h"
#include "base/Json.h"
#include "base/Markup.h"
#include "base/Number.h"
#include "base/Text.h"
#include "theme/Styles.h"
#include "views/filters/FilterRows.h"
#include "views/filters/InputHelper.h"
#include "views/shell/BarButtons.h"
#include "views/shell/Pages.h"
#include "zorcomponents/controls/UISearch.h"
#include "zorcomponents/lists/UIGroupedList.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <map>
#include <optional>

namespace views {

namespace {

enum FilterPage : int { FILTER_LIST, CHOICES };

constexpr Rgb BACKGROUND = 0x333333;
constexpr Rgb ROW_COLOUR = 0x66666F;

/// Of the reset row, and of a confirmation's heading rows.
constexpr Rgb LIGHT_ROW_COLOUR = 0x999999;

/// Over the first row.
constexpr Point BID_POSITION{110, 9};

/// Shown in the bid's row, beneath the field, when what was typed there is no number.
constexpr std::string_view BID_REFUSED = "A bid is a number, such as 12 or 12.5.";
constexpr Rgb REFUSAL_COLOUR = 0xFFFF99;

struct State {
    Weak<Sprite> screen;
    Weak<UINavigation> navigation;
    Weak<UIGroupedList> filterList;
    Weak<UIGroupedList> filterSelect;
    Weak<UISearch> search;
    Ref<UIInput> bidField;

    std::map<std::string, FilterCollection, std::less<>> collections;
    Colours colours;

    /// The collection shown last, which keeps its records when its name is defined again.
    std::string name;
    FilterCollection shown;
    FilterRows rows;

    /// Copies of the shown records as they were when the page opened in filter mode.
    std::vector<Value> saved;
};

State& state()
{
    return resettable<State>();
}

FilterCollection* collection(std::string_view name)
{
    const auto found = state().collections.find(name);
    return found == state().collections.end() ? nullptr : &found->second;
}

bool inMode(std::string_view mode)
{
    return state().shown.mode == mode;
}

bool takesBid(const FilterCollection& collection)
{
    return collection.mode == FilterPages::CONFIRM_MODE && collection.canBid;
}

void send(std::string_view type)
{
    state().screen->dispatchEvent(type);
}

void showBidField(Sprite* content)
{
    State& s = state();
    if (!s.bidField) {
        s.bidField = make<UIInput>(content, BID_POSITION.x, BID_POSITION.y, "");
        s.bidField->inputField()->restrict("0-9.");
        InputHelper::setSoftKeyboardListeners(s.bidField);
    }
    content->addChild(s.bidField);
    s.bidField->text("");
}

/// The bid as typed, where nothing stands for 0; none when the text is no number, such as "1.2.3" or ".".
std::optional<double> typedBid()
{
    const std::string text(trimmed(state().bidField->text()));
    if (text.empty())
        return 0;
    const double bid = toNumber(text);
    if (!std::isfinite(bid) || std::ranges::none_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return {};
    return bid;
}

/// The bid's row lies first, under the field, which keeps what was typed; the refusal goes on a line below it.
void refuseBid()
{
    State& s = state();
    s.rows.showValue(Markup().lineBreak().openFont({.colour = REFUSAL_COLOUR}).text(BID_REFUSED).close().str(), 0, 0);
    s.filterList->setData(s.rows.groups());
}

void buildRows()
{
    State& s = state();
    const auto content = s.filterList->pages().front();

    // New data destroys all that is on the content.
    content->removeChild(s.bidField);
    s.rows = FilterRows(s.shown);
    s.filterList->data(s.rows.groups());
    if (takesBid(s.shown))
        showBidField(content);
}

void colourRows()
{
    State& s = state();
    if (inMode(FilterPages::FILTER_MODE)) {
        Colours colours(std::max(s.shown.filters.size(), 1), ROW_COLOUR);
        colours.front() = BACKGROUND;
        colours.push_back(LIGHT_ROW_COLOUR);
        s.filterList->colours(colours);
    } else if (inMode(FilterPages::CONFIRM_MODE)) {
        s.filterList->colours({BACKGROUND, LIGHT_ROW_COLOUR, ROW_COLOUR});
    } else if (!s.colours.empty()) {
        s.filterList->colours(s.colours);
    }
}

std::string_view title()
{
    if (inMode(FilterPages::LIST_MODE))
        return "move player";
    return inMode(FilterPages::CONFIRM_MODE) ? "confirm" : "filter";
}

void saveValues()
{
    state().saved.clear();
    for (const Value& record : state().shown.records())
        state().saved.push_back(record.copy());
}

void restoreValues()
{
    const std::vector<Value> records = state().shown.records();
    for (int i = 0; hasIndex(records, i) && hasIndex(state().saved, i); ++i) {
        for (std::string_view key : {"index", "value", "key"})
            records[i].set(key, state().saved[i][key]);
    }
    buildRows();
}

void leave()
{
    if (inMode(FilterPages::CONFIRM_MODE))
        state().filterList->colours({BACKGROUND, ROW_COLOUR});
    Pages::pages()->goToPage(Pages::TABS, UIPages::SLIDE_RIGHT);
}

FilterRecord tappedFilter()
{
    const auto list = state().filterList.lock();
    return FilterRecord(state().rows.recordAt(list->group(), list->index()));
}

void openChoices()
{
    const FilterRecord filter = tappedFilter();
    if (filter.choices().empty())
        return;

    const auto select = state().filterSelect.lock();
    select->labelField(filter.labelField());
    select->data(filter.choices());
    state().navigation->goToPage(CHOICES, UIPages::SLIDE_LEFT);
    select->scrollPositionY(0);
    if (!inMode(FilterPages::FILTER_MODE))
        return;
    const FilterRecord::Place current = filter.currentChoice();
    select->group(current.group);
    select->setIndex(current.index, {.animate = true, .move = true, .highlight = true});
}

void rowTapped()
{
    State& s = state();
    if (inMode(FilterPages::LIST_MODE)) {
        send(FilterPages::LIST_SELECTED);
        leave();
    } else if (inMode(FilterPages::FILTER_MODE) && s.filterList->index() == s.filterList->length() - 1) {
        FilterPages::clear();
        restoreValues();
    } else {
        openChoices();
    }
    s.navigation->navigationBar()->backButton()->visible(false);
}

void choiceTapped()
{
    State& s = state();
    const FilterRecord filter = tappedFilter();
    const Value choice = s.filterSelect->row();
    if (choice.isNone() || filter.isPlain())
        return;

    filter.choose(choice, s.filterSelect->index());
    s.rows.showValue(filter.valueText(), s.filterList->group(), s.filterList->index());
    for (const std::string& parameter : filter.exclusions()) {
        FilterRecord(s.rows.recordOf(parameter)).exclude();
        s.rows.showValue("-", parameter);
    }
    s.filterList->setData(s.rows.groups());

    FilterPages::goBack();
    if (FilterCollection* chosenIn = collection(s.name))
        chosenIn->changed = true;
    if (inMode(FilterPages::FILTER_MODE))
        send(FilterPages::FILTER_SELECTED);
}

void applyPressed()
{
    if (inMode(FilterPages::LIST_MODE))
        return;
    if (takesBid(state().shown) && state().bidField && !typedBid())
        return refuseBid();
    leave();
    send(inMode(FilterPages::FILTER_MODE) ? FilterPages::FILTERS_CHANGED : FilterPages::PERFORM_DROP_CLAIM_MOVE);
}

void bindControls()
{
    State& s = state();
    const auto navigation = Pages::page(Pages::FILTERS)->findViewById<UINavigation>("filterNavigation");
    s.navigation = navigation;
    s.filterList = navigation->findViewById<UIGroupedList>("filterList");
    s.filterSelect = navigation->findViewById<UIGroupedList>("filterSelect");
    s.search = s.filterList->findViewById<UISearch>("search");
    s.filterList->addEventListener(UIList::CLICKED_END, rowTapped);
    s.filterSelect->addEventListener(UIList::CLICKED_END, choiceTapped);

    // Without a text the bar's own back button never shows.
    const auto bar = navigation->navigationBar();
    bar->leftButtonText("");
    bar->rightButtonText(APPLY_LABEL);
    onActionButton(bar, applyPressed);
    addGoBack(navigation, FilterPages::back);
}

}  // namespace

Xml FilterPages::FILTER()
{
    return Xml::literal(fmt::format(R"(
        <navigation id="filterNavigation" style7="true" rightButton="Apply" background="#FFFFFF" title="filter"
                    autoTitle="key" backKey="false" autoForward="false" colour="#001133">
            <searchGroupedList id="filterList" lineGap="10" autoLayout="true" arrows="true" highlightColour="#999999"
                               colour="#CCCCCC" gapH="20" gapV="6" topGroupSpacing="4" background="#333333,#66666F">
                <search id="search" background="#333333,#66666F,#FFFFFF,#999999,#999999" clearButton="true">{}</search>
                <label id="label" alignH="fill"/>
            </searchGroupedList>
            <groupedList id="filterSelect" lineGap="10" highlightColour="#999999" colour="#CCCCCC" gapH="20" gapV="8"
                         background="#333333,#66666F">{}</groupedList>
        </navigation>)",
                                    Styles::WHITE, Styles::LIGHT));
}

void FilterPages::construct(Sprite* screen)
{
    state().screen = screen;
    Pages::whenBuilt(Pages::FILTERS, bindControls);
}

void FilterPages::define(std::string_view name, std::string_view mode, const Value& filters, bool grouped, int header,
                         bool search, bool canBid)
{
    state().collections[std::string(name)] = {std::string(mode), filters, grouped, header, search, canBid,
                                              changed(name)};
}

void FilterPages::clearFilter(std::string_view name)
{
    state().collections.erase(std::string(name));
}

bool FilterPages::changed(std::string_view name)
{
    const FilterCollection* named = collection(name);
    return named && named->changed;
}

void FilterPages::assign(int index, std::string_view, std::string_view name, const Value& value)
{
    if (FilterCollection* named = collection(name)) {
        named->filters.set(index, value);
        named->changed = true;
    }
}

Value FilterPages::filter(std::string_view parameter, std::string_view name)
{
    return name == state().name ? state().rows.recordOf(parameter) : Value();
}

Value FilterPages::key(std::string_view parameter, std::string_view name)
{
    return filter(parameter, name)["key"];
}

Value FilterPages::value(std::string_view parameter, std::string_view name)
{
    return filter(parameter, name)["value"];
}

void FilterPages::display(std::string_view name)
{
    const FilterCollection* named = collection(name);
    if (!named)
        return;

    State& s = state();
    Pages::built(Pages::FILTERS);
    Pages::pages()->goToPage(Pages::FILTERS, UIPages::SLIDE_LEFT);
    s.name = name;
    s.shown = *named;

    s.navigation->goToPage(FILTER_LIST);
    s.navigation->title(title());
    applyButtonVisible(!inMode(LIST_MODE));
    s.filterList->searchVisible(s.shown.search);
    s.filterList->header(s.shown.header);
    s.filterList->arrows(!inMode(LIST_MODE));
    colourRows();
    if (inMode(FILTER_MODE))
        saveValues();
    buildRows();
}

std::string FilterPages::name()
{
    return state().name;
}

Value FilterPages::row()
{
    return state().filterList ? state().filterList->row() : Value();
}

int FilterPages::group()
{
    return state().filterList ? state().filterList->group() : -1;
}

void FilterPages::colours(const std::vector<Rgb>& value)
{
    state().colours = value;
}

void FilterPages::applyButtonVisible(bool value)
{
    if (state().navigation)
        showActionButton(state().navigation->navigationBar(), value);
}

bool FilterPages::goBack()
{
    const auto navigation = state().navigation.lock();
    if (!navigation || navigation->pageNumber() != CHOICES)
        return false;
    navigation->goToPage(FILTER_LIST, UIPages::SLIDE_RIGHT);
    return true;
}

void FilterPages::back()
{
    if (goBack() || !state().navigation)
        return;
    const bool filtering = inMode(FILTER_MODE);
    if (filtering)
        restoreValues();
    leave();
    if (!filtering)
        send(RESET_CLAIM_DROP);
}

void FilterPages::close(std::string_view name)
{
    // A page still sliding in leaves as soon as the pages rest, before a touch can reach it.
    if (state().name == name && Pages::showing(Pages::FILTERS))
        leave();
}

void FilterPages::clear()
{
    if (state().search)
        state().search->htmlText(Styles::WHITE);
}

std::string FilterPages::parameters(std::string_view name)
{
    const FilterCollection* named = collection(name);
    return named ? named->parameters() : "";
}

std::string FilterPages::parametersGrouped(std::string_view name)
{
    JsonMembers members;
    members.spliceJson(parameters(name));
    if (const FilterCollection* named = collection(name); named && takesBid(*named) && state().bidField) {
        if (const auto bid = typedBid())
            members.add("freeAgentBidAmount", *bid);
    }
    return members.str();
}

std::string FilterPages::parametersAdjusted(std::string_view name)
{
    const FilterCollection* named = collection(name);
    return named ? named->parametersAdjusted() : "";
}

std::string FilterPages::searchParameter(std::string_view key)
{
    const std::string text = state().search ? state().search->text() : "";
    return text.empty() ? "" : JsonMembers().add(key, text).str() + ", ";
}

}  // namespace views
