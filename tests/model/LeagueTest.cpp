/*
 * Feeds canned service replies to request objects and compares the tables, markup and outgoing
 * parameters they produce. answered builds a request without a queue and hands it a reply; a
 * further dataString call on the same object plays the next reply, which replaces the earlier
 * state in the standings but adds to the log in the chat. Expected JSON is compared as exact text
 * for parameters and as parsed values for tables, so spaces and member order matter in the former.
 */
#include "Answers.h"
#include "base/Markup.h"
#include "model/RichText.h"
#include "model/league/ChatRequest.h"
#include "model/league/ForumRequest.h"
#include "model/league/LoginRequest.h"
#include "model/league/MapRequest.h"
#include "model/scoring/LiveTexts.h"
#include "model/transactions/ClaimDropRequest.h"
#include "model/transactions/PendingTradesRequest.h"
#include "model/transactions/PendingTransactionsRequest.h"
#include "model/transactions/ProposeTradeRequest.h"
#include "model/transactions/TransactionHistoryRequest.h"

namespace model {
namespace {

TEST(RichText, IsAlwaysWellFormed)
{
    // Of the tags, just the line break gets through; a bare & is escaped, while an entity already
    // written is not escaped twice.
    EXPECT_EQ(messageMarkup("A&B &lt; <b>x<br/>&#233;"), "A&amp;B &lt; &lt;b&gt;x<br/>é");
    EXPECT_EQ(serviceMarkup("<b>A&B</b><br>"), "<b>A&amp;B</b><br/>");
    EXPECT_EQ(serviceMarkup("1 < 2"), "1 &lt; 2");
    EXPECT_EQ(literalLabel("A&B"), "A&B");
    // A label without tags is passed on as it is, even with a bare &. One that looks like markup
    // is escaped and wrapped in font, so that it is read as markup and shows its tags as text.
    EXPECT_EQ(literalLabel("<b>x</b>"), "<font>&lt;b&gt;x&lt;/b&gt;</font>");
}

/// What a row shows of a service text is counted in characters, and tags count for nothing.
TEST(RichText, AServiceTextIsCutToWhatARowShows)
{
    const std::string most(LONGEST_SHOWN, 'e');
    // One character over the limit, with two-byte characters at the end: counting bytes would cut
    // earlier, and might split an é. One é is kept, and the dots replace the other.
    const std::string wide = std::string(LONGEST_SHOWN - 1, 'e') + "\u00e9\u00e9";
    const struct {
        std::string given;
        std::string shown;
    } cases[] = {
        {most, most},
        {"<font color=\"#666666\" size=\"12\">" + most + "</font>",
         "<font color=\"#666666\" size=\"12\">" + most + "</font>"},
        {most + "f", most + ".."},
        {wide, std::string(LONGEST_SHOWN - 1, 'e') + "\u00e9.."},
        {"<b>" + most + "</b>tail", most + ".."},
    };
    for (const auto& [given, shown] : cases)
        EXPECT_EQ(shownPart(given), shown) << given;
}

TEST(Maps, NameIdsInTheOrderGiven)
{
    const auto map = answered<MapRequest>("{'allObjs':{'1':{'name':'One'},'2':{'name':'Two'}}}", "Team", "9");
    EXPECT_EQ(map->parameters(), json("'type':'Team' , 'sportId':'9', 'lastModified':'2012-10-29 01:42:51'"));
    // Ids may come as texts or numbers, and the result follows their order, not the map's.
    EXPECT_EQ(map->categories(parsed("['2',1]")), parsed("[{'label':'Two','key':'2'},{'label':'One','key':'1'}]"));
}

TEST(Standings, PartsHaveDividersAndEveryReplyStandsAlone)
{
    const auto home = answered<StandingsRequest>(R"({'heading':[{'key':'team','value':'Team'},{'key':'w','value':'W'}],
        'standings':[{'East':[{'team':'Ants','teamId':'team-0000001','w':3},{'team':'Bees','teamId':'b'}]},
                     {'West':[{'team':'Cats','teamId':'c','w':'1'}]}],
        'ownTeamIds':['b'], 'matchups':{'tableHeader':['Home','Pts'],'tableData':[['team-0000001','a|b','12']]}})");

    // Emptying the header of a returned table must not reach the request: the next call has to
    // give the full header again.
    home->headerAndData()[0].resize(0);
    // With two parts, a divider row of blanks precedes each. The number 3 becomes a text, and
    // Bees, who have no w, get an empty cell.
    EXPECT_EQ(home->headerAndData(),
              parsed("[['Team','W'],[' ',' '],['Ants','3'],['Bees',''],[' ',' '],['Cats','1']]"));
    // One colour per row below the header: divider, Ants, Bees, divider, Cats. Bees are the user's
    // own team and get 0xFDE892. The positions after this count the header as row 0, so the
    // dividers are at 1 and 4.
    EXPECT_THAT(home->extractColours(), ElementsAre(0xE4F2FB, 0xFFFFFF, 0xFDE892, 0xE4F2FB, 0xFFFFFF));
    EXPECT_THAT(home->partKeyPositions(), ElementsAre(1, 4));
    EXPECT_EQ(home->allTeams()[4]["teamId"].text(), home->searchTeamId("Cats"));
    // The team id is replaced by its name, and the cell a|b is left out, which brings the row to
    // the two columns of the header.
    EXPECT_EQ(home->liveScoringGrid(), parsed("[['Home','Pts'],['Ants','12']]"));
    EXPECT_TRUE(home->forumHeaderAndData().isNone());

    // A single part gets no divider, and the teams of the first reply must be gone from the map.
    home->dataString(replyWith("{'standings':[{'All':[{'team':'Dogs','teamId':'d'}]}]}"));
    EXPECT_THAT(home->partKeyPositions(), IsEmpty());
    EXPECT_EQ(home->teamIdToTeamMap(), parsed("{'d':'Dogs'}"));
}

TEST(Standings, ThreadTitlesShowAsTyped)
{
    const auto home = answered<StandingsRequest>(
        "{'messageForum':{'tableHeader':['Topic'],'tableValues':[['<b>New</b>'],['<b/>'],['<i>x</i>']],'threadIds':['t']}}");
    // A title enclosed in a pair of b tags is passed on unchanged; the empty b tag and the i tags
    // are escaped inside font.
    EXPECT_EQ(home->forumHeaderAndData(),
              parsed("[['Topic'],['<b>New</b>'],['<font>&lt;b/&gt;</font>'],['<font>&lt;i&gt;x&lt;/i&gt;</font>']]"));
    EXPECT_EQ(home->threadId(0), "t");
}

TEST(Login, ListsLeaguesThenLinks)
{
    const auto login = answered<LoginRequest>(R"({'showHistoryLink':'Past', 'welcomeMsg':['<b>Hi</b>','Go'], 'leagues':[
        {'sport':'MLB','gameType':'Points','sportId':'s','leaguesTeams':[{'league':'L','team':'T','leagueId':'l'}]}]})",
                                              "u", "p");
    // The headings come first, then one group of leagues per heading, then the links. Logout is
    // there although the reply does not mention it.
    EXPECT_EQ(login->leagues(), parsed(R"(['MLB/Points',
        [{'label':'L','subtitle':'T','sportId':'s','leagueId':'l','sport':'MLB'}],
        [{'label':'Past','subtitle':' ','notYet':true},{'label':'Logout','subtitle':' ','logout':true}]])"));
    EXPECT_EQ(login->welcomeMessage(), json("<font color='#FFFFFF' size='14'><b>Hi</b><br/><br/>Go</font>"));
}

TEST(Forum, ShowsQuotesAndUndoesEscapesWithoutLettingTagsIn)
{
    const auto forum = answered<ForumRequest>(R"({'messages':[{'id':'2','author':'A&B','date':'today',
        'content':'a\\/b \\u00e9 \\u005cu0041 \\ud83d\\ude00 \\u003cb> \\uzz',
        'quoteMsg':{'id':'1','author':'Q','date':'then','content':'x<br/>y'}}]})");
    const Value row = forum->threadList()[0][0];
    EXPECT_EQ(row["quoteId"].text(), "1");
    EXPECT_EQ(row["label"].text(),
              json("<textFormat leftMargin='10' tabstops='[128]'><font face='RobotoCondensedRegular' color='#999999' "
                   "size='14'>today</font><br/><font face='RobotoCondensedBold' color='#000000' size='14' "
                   "alignH='right'>A&amp;B<br/><font color='#333333' size='12'><textFormat leftMargin='20'>"
                   "<font color='#336633' size='11'><br/><font color='#000000'>In response to...</font><br/>"
                   "<font face='RobotoCondensedBold'>Q</font>     then<br/>x<br/>y<br/><br/></font></textFormat>"
                   "a/b é A 😀 &lt;b&gt; \\uzz</font></font></textFormat>"));

    forum->newThread("t", "L", 2);
    EXPECT_EQ(forum->parameters(), json("'threadId':'t', 'pageNumber':'2'"));
}

TEST(Chat, TheLogGrowsAndCannotBeForged)
{
    const auto chat = answered<ChatRequest>(R"({'typeColorMap':{'m':'#112233'}, 'chatFromName':'Me',
        'userIdTeamNameMap':{'1':'Me','2':'A&B'}, 'userOnlineStatusMap':{'1':1,'2':2}})");
    chat->nextChat();
    // Without a message there is no timestamp yet, and null is sent in its place.
    EXPECT_EQ(chat->parameters(), json("'lastTimestamp':null"));

    // The recipient 9 is not in the name map and shows as a question mark. The text would close
    // the log's paragraph if it were not escaped.
    chat->dataString(replyWith(
        "{'chatMessages':[{'type':'m','fromUserId':'2','toUserIds':['1','9'],'displayDate':'1pm','text':'</p>'}]}"));
    chat->dataString(
        replyWith("{'chatMessages':[{'type':'admin','displayDate':'2pm','text':'Hi','timestamp':1700000000123}]}"));
    EXPECT_EQ(chat->messageText(),
              json("<font color='#000000' size='12'><p><font color='#112233'>1pm <b>A&amp;B</b> (To Me, ?): &lt;/p&gt;"
                   "</font></p><p><font color='#000000'>2pm <b>Korbalt Administrator</b>: Hi</font></p></font>"));
    // The timestamp is beyond 32 bits and must be sent back without loss of a digit.
    EXPECT_EQ(chat->parameters(), json("'lastTimestamp':1700000000123"));
    // The user's own name is left out of the people to write to, and ALL stands first.
    EXPECT_EQ(chat->chatToData(),
              parsed("[[{'label':'ALL','$colour':16777215}],[{'label':'A&B','id':'2','$colour':16777164}]]"));
}

TEST(Claims, TheConfirmationFollowsThePlayersSet)
{
    const auto claim =
        answered<ClaimDropRequest>("{'positions':['2','1'],'statuses':['1'],'claimRosterActionIds':['1']}");
    const Value map = parsed("{'1':{'name':'One','shortName':'1st'},'2':{'name':'Two'}}");
    claim->setMaps(map, map, map);
    // Writes the form as one line, with a comma after each row and a bar after each group, so that
    // a change of grouping shows as well as a change of rows.
    const auto labels = [&](bool canBid) {
        std::string text;
        for (const Value& group : claim->asFilterGrouped(canBid)) {
            for (const Value& row : group)
                text += row["label"].text() + ",";
            text += "|";
        }
        return text;
    };

    EXPECT_EQ(labels(false), "Position,Status,Action,|");
    // With no player set there is nothing to submit, so no request results.
    EXPECT_FALSE(claim->actionRequest(""));
    claim->startTeamRosterDropClaim("d", "Dee", "t", "L");
    EXPECT_EQ(labels(true), "Drop/Move,|");
    claim->startPlayersClaimDropMove("c", "Cee", "t", "L");
    EXPECT_EQ(labels(false), "Claim,Position,Status,Action,|");
    // The player to claim is still set from the call before, so adding one to drop gives both
    // groups, and Action moves from the claim to the last group. The bid row appears because
    // bidding is allowed here.
    claim->requestConfirmFromTeamRoster("d", "Dee");
    EXPECT_EQ(labels(true), "Enter Bid,|Claim,Position,Status,|Drop/Move,Action,|");
    // The choices keep the order of the reply, and the first, key 2, is preselected.
    EXPECT_EQ(claim->asFilterGrouped(false)[0][1], parsed(R"({'label':'Position',
        'data':[{'label':'Two','key':'2'},{'label':'One','key':'1'}],'parameter':'claimPosId','key':'2'})"));

    ASSERT_TRUE(claim->actionRequest(json("'x':1")));
    claim->cancelRequest();  // With the choices just submitted.
    EXPECT_EQ(claim->parameters(), json("'claimScorerId':'c', 'dropScorerId':'d', 'fantasyTeamId':'t', "
                                        "'override':true, 'doConfirm':false, 'x':1, 'future':'true'"));
    // The percent escapes become a line break and an é, and the text from "These are the errors:"
    // on is dropped.
    claim->dataString(replyWith("{'detailMessages':['Full%0A%u00e9These are the errors: x']}"));
    EXPECT_EQ(claim->detailMessage(), "Full\né");
}

TEST(Transactions, TradesAndHistoryAreBlocks)
{
    // Team names are in every part of a trade, and show as they are.
    const auto trades = answered<PendingTradesRequest>(R"({'tableHeader':['H'],'tradeInfoList':[
        {'usefulInfo':['A&B','one','two'],'comment':'ok & go','moves':{'tableValues':[['x',{'name':'N'}]]}},
        {'usefulInfo':['<b>T</b>', '<i>U</i>'],'comment':'<b>hi</b>',
         'moves':{'tableValues':[['<b>x</b>',{'name':'N'}]]}}]})");
    // A trade becomes a title row, a row of details with the comment after an empty line, and its
    // moves. The first entry of usefulInfo is the title. Where the details hold tags, they are
    // escaped and an empty font element marks the cell as markup.
    EXPECT_EQ(trades->allHeaderAndData(),
              parsed(R"([['H'],['<font color=`#FFFFFF`>A&amp;B</font>'],['one\ntwo\n\nok & go'],
        ['x','N'],['<font color=`#FFFFFF`>&lt;b&gt;T&lt;/b&gt;</font>'],
        ['<font/>&lt;i&gt;U&lt;/i&gt;\n\n&lt;b&gt;hi&lt;/b&gt;'],
        ['<font>&lt;b&gt;x&lt;/b&gt;</font>','N']])"));
    EXPECT_THAT(trades->rowColours(), ElementsAre(0x033366, 0xCCCCCC, 0xFFFFFF, 0x033366, 0xCCCCCC, 0xFFFFFF));

    const auto history = answered<TransactionHistoryRequest>(
        "{'txSetInfoList':[{'title':'T','txInfoList':[{'text':'<b>x</b>','scorerId':'p'}]}]}");
    EXPECT_EQ(history->headerAndData(), parsed("[[''],['<font color=`#FFFFFF`>T</font>'],['<b>x</b>']]"));
    // The title row has an empty id, so that the ids line up with the rows below the header.
    EXPECT_THAT(history->playerIds(), ElementsAre("", "p"));
}

TEST(Transactions, ClaimsAreTablesAndAProposalListsItsMoves)
{
    const auto claims = answered<PendingTransactionsRequest>(R"({'tables':[{},
        {'header':['BID|Bid','A BID|','N','X'],'rows':[{'cols':[5,0,{'name':'Pat'}],'txSetId':'s'}]}]})");
    // BID|Bid shows the part after the bar, while A BID| has nothing there and stays whole. The 0
    // becomes an empty cell, a record gives its name, and the missing fourth cell is filled with
    // an empty text.
    EXPECT_EQ(claims->headerAndData(1), parsed("[['Bid','A BID|','N','X'],['5','','Pat','']]"));
    EXPECT_EQ(claims->name(0, 1), "Pat");
    // One list of chosen rows per table: none in the first, and in the second row 0, which gives
    // s, and row 9, which does not exist and is skipped.
    EXPECT_EQ(claims->toTxSetIds({{}, {0, 9}}), json("'s'"));

    const auto trade = make<ProposeTradeRequest>(nullptr);
    // Player p moves from a to b, and the pick, passed in the last list, from b to a. The pick is
    // a ready piece of JSON that is inserted unquoted, while the quotes in the comment have to be
    // escaped.
    trade->newProposeTrade("L", "a", "b", {"p"}, {}, {}, {json("'2027', '1', null, '0'")}, "say \"hi\"");
    EXPECT_EQ(trade->parameters(),
              json("'moves':[['SC', 'p', 'a', 'b'], ['DP', '2027', '1', null, '0', 'b', 'a']], 'comment':'say `hi`'"));
}

}  // namespace
}  // namespace model
