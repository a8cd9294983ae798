/*
 * Builds the requests for hero comments and turns their replies into values the caller can test.
 * Each request function only starts the exchange and returns the shared request; once it is done,
 * the caller passes the reply to the matching reader: ReadPage for a page's body, ReadOwn for the
 * player's own comment, Written for a write. Nothing is kept between calls. JSON is parsed without
 * exceptions, so a damaged reply ends as an empty optional or a Failed kind.
 */
#include "online/social/HeroComments.h"

#include <nlohmann/json.hpp>

#include <cstdint>

#include "online/account/BackendSession.h"
#include "online/persistence/SaveServer.h"
#include "services/HttpClient.h"

// The parameters bear the members' names. Inside the parentheses of an initializer the name means
// the parameter, so the moves empty the arguments and not the members.
CommentHero::CommentHero(int id, std::string heroID, std::string userID, std::string userName, int userLevel,
                         int avatarID, std::string content, int likeCount, int dislikeCount,
                         std::string timeUpload, std::string language, int isBlock)
    : id(id),
      heroID(std::move(heroID)),
      userID(std::move(userID)),
      userName(std::move(userName)),
      userLevel(userLevel),
      avatarID(avatarID),
      content(std::move(content)),
      likeCount(likeCount),
      dislikeCount(dislikeCount),
      timeUpload(std::move(timeUpload)),
      language(std::move(language)),
      isBlock(isBlock) {}

namespace HeroComments {
namespace {

// Accepts only a JSON integer that fits an int: 5.0 and "5" are refused for their type, and
// 3000000000 because it is above 2147483647. The value is read as 64 bits first so the range can
// be tested before narrowing.
std::optional<int> Int(const nlohmann::json& o, const char* key) {
    if (!o.contains(key) || !o[key].is_number_integer()) return std::nullopt;
    const auto n = o[key].get<std::int64_t>();
    if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
    return static_cast<int>(n);
}

std::optional<std::string> Text(const nlohmann::json& o, const char* key) {
    if (!o.contains(key) || !o[key].is_string()) return std::nullopt;
    return o[key].get<std::string>();
}

// Only the id is required. Any other field that is absent or of the wrong type takes its default,
// so {"id":7} reads as comment 7 with empty texts and zero counts.
std::optional<CommentHero> FromJson(const nlohmann::json& o) {
    if (!o.is_object()) return std::nullopt;
    const auto id = Int(o, "id");
    if (!id) return std::nullopt;
    CommentHero c;
    c.id = *id;
    c.heroID = Text(o, "heroID").value_or("");
    c.userID = Text(o, "userID").value_or("");
    c.userName = Text(o, "userName").value_or("");
    c.userLevel = Int(o, "userLevel").value_or(0);
    c.avatarID = Int(o, "avatarID").value_or(0);
    c.content = Text(o, "content").value_or("");
    c.likeCount = Int(o, "likeCount").value_or(0);
    c.dislikeCount = Int(o, "dislikeCount").value_or(0);
    c.timeUpload = Text(o, "timeUpload").value_or("");
    c.language = Text(o, "language").value_or("");
    c.isBlock = Int(o, "isBlock").value_or(0);
    return c;
}

std::string Endpoint(const std::string& base) {
    return base + "/" + kEndpoint;
}

// A query value as a URL query component.
std::string Query(const std::string& value) {
    // Encodes a form of one pair and cuts off the leading "v=", so "12" becomes "v=12" and then
    // "12" again. The key must stay one character long for the cut at 2 to be right.
    const std::string pair = services::HttpClient::EncodeForm({{"v", value}});
    return pair.substr(2);
}

services::HttpFields WriterFields(const Writer& writer) {
    return {{"userID", writer.userId},
            {"userName", writer.userName},
            {"userLevel", std::to_string(writer.levelTeam)},
            {"avatarID", std::to_string(writer.idAvatar)}};
}

}  // namespace

std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    // In UTF-8 each byte after the first of a character has the top bits 10, so only the other
    // bytes are counted. "é" is C3 A9: C3 masks to C0 and counts, A9 masks to 80 and does not,
    // giving 1. Malformed text is not detected.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

bool TextFits(const std::string& text) {
    return !text.empty() && CharacterCount(text) <= kContentMax;
}

// The ordered JSON type keeps the fields in the order written here. The strings must be valid
// UTF-8, since dump() throws on anything else.
std::string Write(const CommentHero& c) {
    nlohmann::ordered_json o;
    o["id"] = c.id;
    o["heroID"] = c.heroID;
    o["userID"] = c.userID;
    o["userName"] = c.userName;
    o["userLevel"] = c.userLevel;
    o["avatarID"] = c.avatarID;
    o["content"] = c.content;
    o["likeCount"] = c.likeCount;
    o["dislikeCount"] = c.dislikeCount;
    o["timeUpload"] = c.timeUpload;
    o["language"] = c.language;
    o["isBlock"] = c.isBlock;
    return o.dump();
}

// Text that is not JSON parses to a discarded value, which is no object, so FromJson gives none.
std::optional<CommentHero> Read(const std::string& json) {
    return FromJson(nlohmann::json::parse(json, nullptr, false));
}

// An empty list still gives a whole record, {"_dataLikeHero":[]}.
std::string WriteIds(const std::vector<int>& ids) {
    nlohmann::ordered_json o;
    o["_dataLikeHero"] = ids;
    return o.dump();
}

// An empty "topComment" gives an empty vector, a valid page without comments, while no value means
// the reply could not be read. Callers should keep the two apart.
std::optional<std::vector<CommentHero>> ReadPage(const std::string& body) {
    const nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("topComment") || !parsed["topComment"].is_array())
        return std::nullopt;
    std::vector<CommentHero> out;
    for (const nlohmann::json& c : parsed["topComment"])
        if (auto comment = FromJson(c)) out.push_back(std::move(*comment));
    return out;
}

// The bare answers are compared before parsing because "0" and "-1" are valid JSON numbers and
// would otherwise both end as Failed. An Own made with {} has the kind Failed, so a failed
// request, "0" and an unreadable body all come out the same.
Own ReadOwn(const services::HttpRequest& reply) {
    if (!reply.Ok() || reply.Body() == "0") return {};
    if (reply.Body() == "-1") return {Own::Kind::None, {}};
    if (auto comment = Read(reply.Body())) return {Own::Kind::Comment, std::move(*comment)};
    return {};
}

bool Written(const services::HttpRequest& reply) {
    return reply.Ok() && reply.Body() == "1";
}

// Both bounds are inclusive, hence the -1: a start of 20 asks for min=20 and max=29, ten comments.
// The next page starts at start + kPageSize.
std::string PageUrl(const std::string& base, Tab tab, const std::string& heroId, int start) {
    return Endpoint(base) + (tab == Tab::Hot ? "?GetTopCommentWorld=1" : "?GetLastestCommentWorld=1") +
           "&&heroID=" + Query(heroId) + "&&min=" + std::to_string(start) +
           "&&max=" + std::to_string(start + kPageSize - 1);
}

std::shared_ptr<services::HttpRequest> GetPage(services::HttpClient& http, const std::string& base, Tab tab,
                                               const std::string& heroId, int start) {
    // The two reads send SaveServer's headers, while the writes below send the session's.
    return http.Get(PageUrl(base, tab, heroId, start), SaveServer::GetHeaders());
}

std::shared_ptr<services::HttpRequest> GetOwn(services::HttpClient& http, const std::string& base,
                                              const std::string& heroId, const std::string& userId) {
    return http.Get(
        Endpoint(base) + "?GetCommentHeroUserID=1&&heroID=" + Query(heroId) + "&&userID=" + Query(userId),
        SaveServer::GetHeaders());
}

// The first field names the action and has an empty value. The content goes out as given, so the
// caller asks TextFits beforehand.
std::shared_ptr<services::HttpRequest> Create(services::HttpClient& http, const std::string& base,
                                              const Writer& writer, const std::string& heroId,
                                              const std::string& content, const std::string& language) {
    services::HttpFields fields = {{"CreateNewComment", ""}, {"heroID", heroId}};
    for (auto& f : WriterFields(writer)) fields.push_back(std::move(f));
    fields.emplace_back("content", content);
    fields.emplace_back("language", language);
    return http.PostForm(Endpoint(base), fields, BackendSession::Get().AuthHeaders());
}

// The comment is named by its id alone, so neither hero nor language is sent. The writer's name,
// level and avatar go along again with the new text.
std::shared_ptr<services::HttpRequest> Update(services::HttpClient& http, const std::string& base,
                                              const Writer& writer, int commentId,
                                              const std::string& content) {
    services::HttpFields fields = {{"UpdateComment", ""}, {"idComment", std::to_string(commentId)}};
    for (auto& f : WriterFields(writer)) fields.push_back(std::move(f));
    fields.emplace_back("content", content);
    return http.PostForm(Endpoint(base), fields, BackendSession::Get().AuthHeaders());
}

// All four lists are sent even when some are empty, each as its own JSON text inside a form field.
services::HttpFields BatchFields(const Batch& batch) {
    return {{"SendDataComment", ""},
            {"idCommentLike", WriteIds(batch.like)},
            {"idCommentUnlike", WriteIds(batch.unlike)},
            {"idCommentDislike", WriteIds(batch.dislike)},
            {"idCommentUndislike", WriteIds(batch.undislike)}};
}

std::shared_ptr<services::HttpRequest> SendBatch(services::HttpClient& http, const std::string& base,
                                                 const Batch& batch) {
    return http.PostForm(Endpoint(base), BatchFields(batch), BackendSession::Get().AuthHeaders());
}

}  // namespace HeroComments
