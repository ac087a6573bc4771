#pragma once

#include "application/speaker.h"

#include <QStringList>

// Stands in for the speech service: answers as told and records every text it
// is handed, with its language, instead of saying it.
class FakeSpeaker : public Speaker
{
public:
    using Speaker::Speaker;

    Availability answer = Availability::Available;
    QStringList said;
    QStringList languages;

    Availability availability(const QString &) override { return answer; }
    void say(const QString &text, const QString &languageCode) override
    {
        said << text;
        languages << languageCode;
    }
};
