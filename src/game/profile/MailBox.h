#pragma once
// MailBox: the mail lists of the mail box, one per game context (reached as MailBox::Get()). The device mails
// are part of the profile and are saved and loaded with it (a load replaces the list); a screen posts a
// reward mail by appending a MailSystem with id = the list's count and type 0. The server mails are fetched
// at every launch and never stored.
#include <memory>

#include "game/data/RecordList.h"
#include "game/profile/MailSystem.h"

class MailBox {
public:
    MailBox() = default;
    MailBox(const MailBox&) = delete;
    MailBox& operator=(const MailBox&) = delete;
    // The mail box of the running engine's game context.
    static MailBox& Get();

    // The id a new device mail takes: above every id in the list, and never below the list's count.
    int NextId() const {
        int next = static_cast<int>(listMail.size());
        for (const auto& mail : listMail)
            if (mail && mail->id >= next) next = mail->id + 1;
        return next;
    }

    RecordList<MailSystem> listMail;        // device mails
    RecordList<MailSystem> listMailServer;  // server mails of this run
};
