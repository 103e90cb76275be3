/*
 * Checks the roster, player pool, player profile and live scoring adapters on small hand-written
 * replies. Each reply is read into a request object, which is then asked for the grids, labels and
 * markup it derives, and these are compared with literal values. The roster tests and two of the
 * live scoring tests start from sampleRoster or openView, which build a new object on each call,
 * so edits don't reach another test. Within a test the steps build on each other, so their order
 * matters.
 */
#include "Answers.h"
#include "model/players/PlayerProfileRequest.h"
#include "model/players/PlayersRequest.h"
#include "model/players/TeamRosterRequest.h"
#include "model/scoring/LiveScoringStatsPeriodRequest.h"
#include "theme/RowLayouts.h"

namespace model {
namespace {

// Group 0 has four rows: Al at C, Bo at F, the empty F place made by {}, and Cy, whose null key
// means no position. The first three have status '1' and Cy has '2'.
Ref<TeamRosterRequest> sampleRoster()
{
    const auto roster = answered<TeamRosterRequest>(R"({
        'tableHeader':{'g':[{'value':'Pos'},{'value':'Name'},{'value':'Status'},{'key':'opponent','value':'Opp'}]},
        'rosterDisplayMap':[{'key':'g','value':[
            {'key':'1','value':[
                {'key':'c','value':[{'object1':{'id':'al','name':'Al','status':12,'defaultPositions':['c','f']},'object2':['a<br/>b']}]},
                {'key':'f','value':[{'object1':{'id':'bo','name':'<b>Bo</b>','defaultPositions':['c','f']},'object2':['x']},{}]}]},
            {'key':'2','value':[{'key':null,'value':[{'object1':{'id':'cy','name':'Cy','defaultPositions':['c']},'object2':['y']}]}]}]}],
        'availablePosStatusPerScorer':{'al':{'object1':['c','f','s'],'object2':['1','2']}},
        'availableActiveSpotsPerPosition':{'c':0,'f':1,'s':0}, 'availableBenchSpotsPerStatus':{'1':1,'2':'1'},
        'periodList':['May',7,'June'], 'displayedPeriod':'2',
        'goBackDayNames':['week','month'], 'goBackDays':[7,30], 'displayedGoBackDays':'30',
        'draftPicksData':{'draftPicksPerYear':[{'object1':2027,'object2':[{'round':1,'pickNumber':4,'origOwnerTeamId':'t'},{'round':2}]}]}})",
                                                    "1", "L");
    // Al's status 12 is looked up here and gives 'Hurt', the source of the injury picture and of
    // the second line in playerAndPositions.
    roster->setMaps(answered<MapRequest>("{'allObjs':{'12':{'name':'Hurt'}}}", "PlayerStatus"), nullptr);
    roster->positionMap(parsed("{'c':{'shortName':'C'},'f':{'shortName':'F'},'s':{'shortName':'S'}}"));
    roster->statusMap(parsed("{'1':{'color':'000001'},'2':{'name':'Reserve','color':'000002'}}"));
    roster->teamIdToTeamMap(parsed("{'t':'A&B'}"));
    return roster;
}

TEST(Roster, BuildsItsGridsAndFilters)
{
    const auto roster = sampleRoster();
    const Value expected = parsed(
        R"([['Pos','Name','Opp'],['C',['Al'],'a\nb'],['F','<b>Bo</b>','x'],['F',' ',' '],
                  [' ','Cy','y']])");
    expected[1][1].append(Pictures::find(Pictures::INJURED));
    EXPECT_EQ(roster->headerAndData(0), expected);
    EXPECT_THAT(roster->rowColours(0), ElementsAre(1, 1, 1, 2));
    // Status gets no column in the built grid, so Opp moves from index 3 in the reply's header to
    // 2.
    EXPECT_EQ(roster->byeColumn(0), 2);
    EXPECT_EQ(roster->playerAndPositions(0, 0), "C  Al\nHurt");
    EXPECT_EQ(roster->period(), "2 June");
    // 30 is at index 1 of goBackDays, yet the result is one higher, so it can't be used directly
    // as an index into that array.
    EXPECT_EQ(roster->goBackDaysIndex(), 2);

    EXPECT_EQ(roster->draftPicksPerYearData(), parsed(R"([['Year','Draft Pick'],
        ['2027','<b>Draft Pick: </b>round 1\npick 4(A&amp;B)'],['2027','<b>Draft Pick: </b>round 2\n']])"));
    // The results follow the order of choice, not of the grid: pick row 1 (round 2) comes before
    // pick row 0. A missing owner gives null and a missing pick number '0'. The entry marked false
    // names grid row 3, hence cy.
    const std::vector<ChosenRow> chosen = {{1, 1, true}, {0, 3, false}, {1, 0, true}};
    const TradeRows rows = roster->tradeRows();
    EXPECT_THAT(rows.draftInfoOf(chosen), ElementsAre(json("'2027', '2', null, '0'"), json("'2027', '1', 't', '4'")));
    EXPECT_THAT(rows.playerIdsOf(chosen), ElementsAre("cy"));

    // Without statuses the result must be an empty grid and a message in error(), not a partial
    // grid. This comes last because it spoils the roster for the checks above.
    roster->statusMap({});
    EXPECT_TRUE(roster->headerAndData(0).empty());
    EXPECT_EQ(roster->error(), "No Status Map.  Please report this error to Korbalt.");
}

TEST(Roster, FindsMoveTargetsInFivePhases)
{
    const auto roster = sampleRoster();
    // Al may go to c, f or s and to status 1 or 2. Targets with a player carry his grid row, 1 for
    // Bo and 3 for Cy; empty ones carry -99999, which is no row. Each tag round Bo becomes a
    // space. S is offered though its free count is 0; the sample sets no enforcement rule.
    EXPECT_EQ(roster->matchingPlayers(0, 0), parsed(R"([
        {'label':'F   Bo ','rowIndex':1,'position':'F','status':'1','positionID':'f','colour':1,'reserve':false,'empty':false},
        {'label':'F (EMPTY)','rowIndex':-99999,'position':'F','status':'1','positionID':'f','colour':1,'reserve':false,'empty':true},
        {'label':'S','rowIndex':-99999,'position':'S','status':'1','positionID':'s','colour':1,'reserve':false,'empty':true},
        {'label':'Cy','rowIndex':3,'position':'','status':'2','positionID':'','colour':2,'reserve':false,'empty':false},
        {'label':'Reserve','rowIndex':-99999,'position':'','status':'2','positionID':'','colour':2,'reserve':true,'empty':true}])"));

    // With no free reserve or F spot and the ALL rule, five targets fall to two. The accessors
    // must give access to the roster's own data, as edits to copies would have no effect.
    roster->benchSpots().set("2", 0);
    roster->availableActiveSlotsPerPosition().set("f", 0);
    roster->response0Data().set("rosterEnforcementRule", "ALL");
    EXPECT_EQ(roster->matchingPlayers(0, 0).size(), 2);
}

TEST(Roster, EditsShowInTheFieldMap)
{
    const auto roster = sampleRoster();
    // swapPositions counts rows from 1, with 0 for the heading, while playerName counts from 0.
    // Swapping 1 and 4 puts Cy at C and Al in reserve.
    roster->swapPositions(0, 1, 4);
    roster->addReserveRow(0, 4, "3");
    // The row just added is row 5, so it must exist before Bo can move into it. F is then empty
    // twice, and the next call removes one of the two.
    roster->swapPositions(0, 2, 5);
    roster->removePosition(0, 2);
    // These three edits name the heading, a row past the end and a group that doesn't exist, and
    // must change nothing.
    roster->swapPositions(0, 0, 1);
    roster->removePosition(0, 9);
    roster->addReserveRow(4, 0, "2");

    EXPECT_EQ(roster->playerName(0, 1), "F  (EMPTY)");
    // Empty places get no entry in the field map. Reserve rows have an empty posId, and Bo's stId
    // 3 comes from the added row.
    EXPECT_EQ(roster->movePlayersData(0, "t", "2"),
              json("'rosterLimitPeriod':'2', 'txDateTime':null, 'fantasyTeamId':'t', 'adminMode':false, "
                   "'futureLineups':true, 'fieldMap':{'cy':{'stId':'1','posId':'c'},'al':{'stId':'2','posId':''},"
                   "'bo':{'stId':'3','posId':''}}, 'confirm':false"));
}

TEST(Pool, BuildsItsGridAndFilters)
{
    const auto pool =
        answered<PlayersRequest>(R"({'tableHeader':[{'key':'name','value':'Name'},{'key':'salary','value':'$'},
            {'key':'x','value':[{'o2':'A'},{'o2':'B'}]},{'key':'opponent','value':'Opp'}],
        'tableData':[{'scorer':{'name':'Al','salary':9},'columnValues':['1','2','Bye']}],
        'statusOrTeamList':[{'value':{'object1':'------------'}},{'key':'k','value':{'object1':'All'}}],
        'extraInfo':[{'name':'Budget','value':5}]})",
                                 json("'searchName':'timeframeType'"), "L");

    // The filter holds timeframeType as a value, not as a name, so the default for that name must
    // still be added. A plain search for the word would miss this.
    EXPECT_EQ(pool->parameters(), json("'searchName':'timeframeType', 'timeframeType':'1', 'maxResultsPerPage':'50'"));
    // Column x holds a list and spreads into A and B, which moves Opp to index 4. Name and salary
    // come from the scorer, and columnValues fill the other columns in order.
    EXPECT_EQ(pool->headerAndData(), parsed("[['Name','$','A','B','Opp'],['Al','9','1','2','Bye']]"));
    EXPECT_EQ(pool->byeColumn(), 4);
    // An entry of dashes starts a new group instead of becoming a choice. As it comes first here,
    // the group before it is empty.
    EXPECT_EQ(pool->statusOrTeamList(), parsed("[[],[{'label':'All','key':'k'}]]"));
    EXPECT_EQ(pool->includeExtraInformation("A&B"), "A&amp;B<br/><b>Budget</b> : 5<br/>");
}

TEST(Profile, BuildsTheOverview)
{
    const auto profile = answered<PlayerProfileRequest>(R"({'name':'Émile de Vries','defaultPosition':'C','team':'T',
        'playerNews':[{'date':'D','content':'A&B','analysis':'Z'},{'content':'old'}],
        'upcomingEvents':{'tableHeader':['When','Who'],'tableValues':[{'key':'k','value':'v'}]},
        'stats':{'tableHeader':['H'],'tableValues':[[1]]}})");
    const Value overview = profile->summaryList();

    // Names before the last are cut to one letter. É takes two bytes in UTF-8, so cutting by bytes
    // would break it.
    EXPECT_EQ(profile->heading(), "É d Vries C T");
    EXPECT_EQ(profile->menu(), parsed("[{'label':'Overview','key':'overview'}]"));
    EXPECT_EQ(overview[1].text() + "," + overview[3].text(), "Latest News,Upcoming Events");
    EXPECT_EQ(overview[2][0]["label"].text(),
              json("<font face='Arial' color='#000000' size='13'>D<br/><br/><font color='#666666' size='12'>A&amp;B"
                   "<br/><br/><font color='#336633' size='12'>Z</font></font></font>"));
    EXPECT_EQ(overview[4][0]["$colour"], Value(0x1E6CCE));
    EXPECT_EQ(profile->playerNews()[0][1]["label"].text(), json("<font color='#666666' size='12'>old<br/></font>"));
    // Asking twice must give the same table, not one with its rows added again.
    profile->statsHeaderAndData();
    EXPECT_EQ(profile->statsHeaderAndData(), parsed("[['H'],['1']]"));
}

Ref<LiveScoringStatsPeriodRequest> openView()
{
    // The queue can be null because the tests don't send anything: they read body() and hand in
    // replies themselves.
    const auto live = make<LiveScoringStatsPeriodRequest>(nullptr, 20);
    live->setMaps(parsed("{'L':'s'}"), parsed("{'g':{'name':'Hitting'}}"), parsed("{'s':{'generalSportId':'x'}}"),
                  parsed("{'x':{'fantasyTeamDefaultLogo':'ball.png'}}"), parsed("{'a':'7'}"));
    live->liveScoringStatsPeriodRequest("L", true, "",
                                        parsed("{'1':{'name':'On','color':'#000001'},'2':{'name':'Off','color':'2'}}"));
    live->dataString(replyWith(R"({'clientId':'id','viewType':'2','period':'1','baseLogoUrl':'own/','logoFileExt':'png',
        'baseDefaultLogoUrl':'any','periods':[{'object1':1,'object2':'(Mon Mar 2 2026 - Mar 8 2026)'}],
        'fantasyTeamInfo':{'a':{'name':'A&B'},'b':{'name':'Bees'}}, 'matchups':['a_b','S#4_b','a'],
        'playerGameInfoTextLong':['Games','Left'], 'scoringCategoryGroups':['g'], 'statusColorLegend':['1','9','2','1'],
        'scorersPerTeam':{'ACTIVE':{'a':[['p','Pat','','C']],'b':[['q','Quin','','F'],['r','Ray','','F']]}},
        'statsPerTeam':{'b':{'ACTIVE':{'totalFpts':8}}, 'a':{'ACTIVE':{'totalFpts':5,'playerGameInfo':[1,2,3,0,4],
            'gameStatusMap':{'p':'@X~1772884800000|more'},
            'statsMap':{'p':{'object1':'5','object2':['1 HR','2 R']},'_g':{'object1':'5'}}}}}})"));
    return live;
}

std::string points(const std::string& text)
{
    return json("<font size='16'><b>" + text + "</b></font>");
}

TEST(LiveScoring, SummarisesMatchupsAndKeepsTotalsThatARefreshLeavesOut)
{
    const auto live = openView();
    const Value summary = live->liveSummary(true, parsed("['a']"));
    EXPECT_EQ(summary[0][0]["detail"].text(),
              json("<font face='RobotoCondensedRegular' color='#000000' size='13'>A&amp;B<br/>"
                   "<font color='#666666' size='12'>Games: 1 / 2 / 3<br/>Left: 4</font></font>"));
    EXPECT_EQ(summary[0][0]["$colour"], Value(0xFDE892));
    // Team a has logo id 7, so its address is built from baseLogoUrl, its id and logoFileExt. Team
    // b has none and falls back along the maps: league L, sport s, general sport x, ball.png.
    EXPECT_EQ(summary[0][0]["icon"].text() + " " + summary[0][1]["icon"].text(), "own/a.png?7 any/ball.png");
    EXPECT_EQ(summary[0][1]["teamId"].text() + summary[0][1]["matchId"].text(), "ab");
    EXPECT_EQ(summary[1][0]["team"].text() + summary[1][1]["teamId"].text(), "Seed 4");
    EXPECT_EQ(summary[2].size(), 1);
    EXPECT_EQ(live->heading(), "1 (Mar 2 - Mar 8)");

    live->detailTeamId("a_b");
    live->liveScoringStatsPeriodRequest("L");
    EXPECT_THAT(
        live->body(),
        HasSubstr(json(
            "'msgId':'refresh', 'data':{'newView':false, 'cId':'id', 'teamId':'a_b', 'viewType':'2', 'period':'1'}")));
    // Team b isn't in this refresh, so its total stays 8 while team a's goes from 5 to 6.
    live->dataString(replyWith("{'statsPerTeam':{'a':{'ACTIVE':{'totalFpts':6}}}}", "refresh"));
    const Value refreshed = live->liveSummary(false, {})[0];
    EXPECT_EQ(refreshed[0]["total"].text() + refreshed[1]["total"].text(), points("6") + points("8"));
    EXPECT_FALSE(refreshed[0].has("icon"));

    // Once matchupMap ties a_b to m, the matchup's own total, 3, is shown instead of totalFpts.
    // The empty reply that follows must clear neither.
    live->dataString(
        replyWith("{'matchupMap':{'a_b':'m'},'statsPerTeam':{'a':{'ACTIVE':{'totPtsPerMchup':{'m':{'ACTIVE':3}}}}}}"));
    live->dataString(replyWith("{}"));
    EXPECT_EQ(live->liveSummary(false, {})[0][0]["total"].text(), points("3"));
}

TEST(LiveScoring, ADayViewIsRefreshedForItsDayAndNamedByIt)
{
    const auto live = make<LiveScoringStatsPeriodRequest>(nullptr, 20);
    // No reply has been read yet, so there is no view to refresh, and newView is sent as true
    // although false is passed.
    live->liveScoringStatsPeriodRequest("L", false, json("'viewType':'1'"));
    EXPECT_THAT(live->body(), HasSubstr(json("'msgId':'refresh', 'data':{'newView':true, 'viewType':'1'}")));

    live->dataString(replyWith(R"({'clientId':'c','viewType':'1','period':'3','date':'d2',
        'dates':[{'object1':'d1','object2':'Mon'},{'object1':'d2','object2':'Tue'}]})"));
    EXPECT_EQ(live->heading() + live->dateKey(), "(Tue)d2");

    // What the filter leaves out comes from the open view: the view type first, then the day, then the period.
    live->liveScoringStatsPeriodRequest("L", false, json("'period':'4'"));
    EXPECT_THAT(live->body(),
                HasSubstr(json("'data':{'newView':false, 'cId':'c', 'period':'4', 'viewType':'1', 'date':'d2'}")));
    live->liveScoringStatsPeriodRequest("L");
    EXPECT_THAT(live->body(), HasSubstr(json("'cId':'c', 'viewType':'1', 'period':'3', 'date':'d2'}")));

    // The open day d2 is missing from the new list, so its old name and key must not linger.
    live->dataString(replyWith("{'dates':[{'object1':'d9','object2':'Sun'}]}"));
    EXPECT_EQ(live->date() + live->dateKey(), "_");
}

TEST(LiveScoring, PairsTwoTeamsWithTheirTotalsLast)
{
    // The sample's game time, 1772884800000 milliseconds, is noon UTC on Saturday, March 7, 2026.
    // In a zone twelve hours ahead the printed day would be March 8.
    setenv("TZ", "UTC", 1);
    const auto live = openView();
    const Value left = live->liveDetail("a", "a_b");
    live->dataString(replyWith(
        "{'scorerStatusMap':{'p':1},'statsPerTeam':{'a':{'ACTIVE':{'statsMap':{'p':{'object1':'9','object2':[]}}}}}}"));
    // The detail built before the refresh is updated in place: Pat's total goes from 5 to 9, while
    // the empty object2 leaves '1 HR, 2 R' as it was.
    live->updateLiveDetail("a", left);

    // Team a has one player and team b two, so the second row's left half is blank and the totals
    // follow the longer side.
    const Value rows = live->toTwoColumns(left[1], live->liveDetail("b", "a_b")[1]);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0]["detail"].text(),
              json("<font face='RobotoCondensedRegular' color='#000000' size='13'>Pat <font color='#333333' size='11'>C"
                   "</font><br/><font color='#333333' size='12'>@X Sat Mar 7 2026<br/>1 HR, 2 R</font></font>"));
    EXPECT_EQ(rows[0]["total"].text() + rows[0]["totalR"].text(), points("9") + points("0"));
    EXPECT_EQ(rows[0]["$leftColour"], Value(1));
    EXPECT_EQ(rows[1]["idLeft"].text() + rows[1]["total"].text() + rows[1]["idRight"].text(), "r");
    EXPECT_THAT(rows[2]["detailR"].text(), HasSubstr("<b>Hitting:</b>"));
    EXPECT_EQ(rows[2]["total"].text(), points("5"));
    EXPECT_EQ(rows[2]["$colour"], Value(0xE4F2FB));

    EXPECT_EQ(live->detailHeading("a_b")[0]["$renderer"], Value(RowLayouts::TOP_TOTALS_RENDERER_COLUMNS()));
    EXPECT_EQ(live->detailHeading("a_-1")[0]["$renderer"], Value(RowLayouts::TOP_TOTALS_RENDERER()));
    // Status 9 has no colour and is dropped, while the repeated 1 stays, giving 1, 2, 1. In pairs
    // that makes a row of 1 and 2, then one with nothing on the right.
    EXPECT_EQ(live->oneColumnColourLegend().size(), 3);
    EXPECT_EQ(live->twoColumnColourLegend()[0]["$rightColour"], Value(2));
    EXPECT_FALSE(live->twoColumnColourLegend()[1].has("detailR"));
}

}  // namespace
}  // namespace model
