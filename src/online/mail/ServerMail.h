#pragma once
// ServerMail: the save server's mail requests and how their replies are read. Both carry the session's
// token; the back end answers only for the token's owner.
//   list   GET ?mailReward&userID=U          200 {"emailReward":[...]} ("0" or empty: no mail)
//   claim  POST POSTMailReward, userID, id   200 "1" claimed now | 409 claimed before | 404 no such mail
// A mail is paid only when the claim's reply is "1"; any other reply or a transport error pays nothing.
#include <memory>
#include <string>
#include <vector>

#include "game/profile/MailSystem.h"
#include "services/HttpRequest.h"

namespace services {
class HttpClient;
}

namespace ServerMail {

std::shared_ptr<services::HttpRequest> Fetch(services::HttpClient& http, const std::string& backendUrl,
                                             const std::string& userId);
std::shared_ptr<services::HttpRequest> Claim(services::HttpClient& http, const std::string& backendUrl,
                                             const std::string& userId, int mailId);

enum class Outcome { Ok, Refused, Failed };

// The mails of a list reply, in reply order, each of kind -1; a mail whose rewards fail the check
// (unequal lists, unknown codes, counts out of bounds) is left out. Failed for a transport error, an
// HTTP error or a body that is no list.
struct Listed {
    Outcome outcome = Outcome::Failed;
    std::vector<MailSystem> mails;
    int dropped = 0;  // mails left out
    std::string error;
};
Listed ReadList(const services::HttpRequest& reply);

// Ok only for a 200 "1"; Refused for the back end's "0" (claimed before, no such mail, not the owner's);
// Failed without a reply.
Outcome ReadClaim(const services::HttpRequest& reply);

}  // namespace ServerMail
