#pragma once
// MailBox: the process-wide mail lists of the mail box. The device mails are part of the profile and are
// saved and loaded with it (a load replaces the list); a screen posts a reward mail by appending a MailSystem
// with id = the list's count and type 0. The server mails are fetched at every launch and never stored.
#include <memory>

#include "game/data/RecordList.h"
#include "game/profile/MailSystem.h"

class MailBox {
public:
    MailBox() = delete;
    static inline RecordList<MailSystem> listMail;        // device mails
    static inline RecordList<MailSystem> listMailServer;  // server mails of this run
};
