#pragma once
// HeroComments: the comment server's requests (HeroComment.php) and how their replies are read. Pages and
// the own comment are read by anyone; create, update and the like batch carry the session's token and
// the back end acts only for its owner.
//   hot page    GET ?GetTopCommentWorld=1&&heroID=H&&min=S&&max=S+9       {"topComment":[...]}
//   new page    GET ?GetLastestCommentWorld=1&&heroID=H&&min=S&&max=S+9   {"topComment":[...]}
//   own         GET ?GetCommentHeroUserID=1&&heroID=H&&userID=U           "-1" | "0" | one comment
//   create      POST CreateNewComment, heroID, userID, userName, userLevel, avatarID, content, language
//   update      POST UpdateComment, idComment, userID, userName, userLevel, avatarID, content
//   like batch  POST SendDataComment, idCommentLike, idCommentUnlike, idCommentDislike, idCommentUndislike
// Writes answer "1" on success. A comment holds 1 to 1000 characters; the client refuses any other text
// before it sends, as the back end does.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/HttpRequest.h"

namespace services {
class HttpClient;
}

// One comment as the comment server keeps it.
struct CommentHero {
    int id = 0;
    std::string heroID, userID, userName;
    int userLevel = 0, avatarID = 0;
    std::string content;
    int likeCount = 0, dislikeCount = 0;
    std::string timeUpload, language;
    int isBlock = 0;

    CommentHero() = default;
    CommentHero(int id, std::string heroID, std::string userID, std::string userName, int userLevel,
                int avatarID, std::string content, int likeCount, int dislikeCount, std::string timeUpload,
                std::string language, int isBlock);
    bool operator==(const CommentHero&) const = default;
};

namespace HeroComments {

constexpr const char* kEndpoint = "HeroComment.php";
constexpr int kPageSize = 10;
constexpr std::size_t kContentMax = 1000;  // characters

enum class Tab { Hot = 0, New = 1 };

// The characters (code points) of UTF-8 text.
std::size_t CharacterCount(const std::string& text);
// Whether a comment's text may be sent: 1 to 1000 characters.
bool TextFits(const std::string& text);

// The comment's record, and back; none for a value that is not one (a missing id, a field of the wrong
// kind).
std::string Write(const CommentHero& comment);
std::optional<CommentHero> Read(const std::string& json);

// The ids of a like batch's list: {"_dataLikeHero":[ids]}.
std::string WriteIds(const std::vector<int>& ids);

// A page's comments in the server's order; none when the reply holds no "topComment" list. Entries that
// are not comments are passed over.
std::optional<std::vector<CommentHero>> ReadPage(const std::string& body);

// The own-comment reply: the player has none ("-1"), the server had no answer ("0", or no reply), or the
// comment.
struct Own {
    enum class Kind { None, Failed, Comment } kind = Kind::Failed;
    CommentHero comment;
};
Own ReadOwn(const services::HttpRequest& reply);

// True for a write's "1".
bool Written(const services::HttpRequest& reply);

std::shared_ptr<services::HttpRequest> GetPage(services::HttpClient& http, const std::string& base, Tab tab,
                                               const std::string& heroId, int start);
std::shared_ptr<services::HttpRequest> GetOwn(services::HttpClient& http, const std::string& base,
                                              const std::string& heroId, const std::string& userId);

// What a write says of its writer.
struct Writer {
    std::string userId, userName;
    int levelTeam = 0, idAvatar = 0;
};
std::shared_ptr<services::HttpRequest> Create(services::HttpClient& http, const std::string& base,
                                              const Writer& writer, const std::string& heroId,
                                              const std::string& content, const std::string& language);
std::shared_ptr<services::HttpRequest> Update(services::HttpClient& http, const std::string& base,
                                              const Writer& writer, int commentId,
                                              const std::string& content);

// The four lists of a like batch.
struct Batch {
    std::vector<int> like, unlike, dislike, undislike;
    bool operator==(const Batch&) const = default;
};
std::shared_ptr<services::HttpRequest> SendBatch(services::HttpClient& http, const std::string& base,
                                                 const Batch& batch);

// The fields and address each request sends, for tests of the protocol.
services::HttpFields BatchFields(const Batch& batch);
std::string PageUrl(const std::string& base, Tab tab, const std::string& heroId, int start);

}  // namespace HeroComments
