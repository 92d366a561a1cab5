// Messages that callers leave.
#pragma once

#include "store/view.h"

namespace workshop::cr {

/// A message for a member of staff, with its reply.
struct ServiceEvent : Table {
    using Table::Table;
    Code tradeno{this, "tradeno", 10};            ///< message number
    Day tradedate{this, "tradedate"};             ///< day left
    Code tradetime{this, "tradetime", 20};        ///< time left
    Code gsno{this, "gsno", 25};                  ///< unused
    Code ctmno{this, "ctmno", 10};                ///< the caller, if a customer
    Code csno{this, "csno", 10};                  ///< unused
    Code goodno{this, "goodno", 20};              ///< unused
    Text ctmname{this, "ctmname", 50};            ///< the caller's name
    Text attention{this, "attention", 30};        ///< person
    Code tel{this, "tel", 20};                    ///< telephone
    Code fax{this, "fax", 20};                    ///< fax
    Text address{this, "address", 60};            ///< address
    Code email{this, "email", 50};                ///< e-mail
    Memo askmemo{this, "askmemo"};                ///< the message
    Code whyno{this, "whyno", 10};                ///< unused
    Text kindno{this, "kindno", 10};              ///< unused
    Number svtype{this, "svtype", 1};             ///< unused
    Memo wksos{this, "wksos"};                    ///< the reply
    Number wkhour{this, "wkhour", 10};            ///< unused
    Number qsaleprice{this, "qsaleprice", 14, 4}; ///< unused
    Day qdatadate{this, "qdatadate"};             ///< unused
    Number saleprice{this, "saleprice", 14, 4};   ///< unused
    Day clsdate{this, "clsdate"};                 ///< day closed
    Number clsmark{this, "clsmark", 1};           ///< 1 closed
    Code salesno{this, "salesno", 10};            ///< whom it is for
    Code crdno{this, "crdno", 20};                ///< unused
    Number nowuse{this, "nowuse", 14, 4};         ///< unused
    Memo quottext{this, "quottext"};              ///< unused
    Code agentno{this, "agentno", 10};            ///< unused
    Day agedate{this, "agedate"};                 ///< unused
    Memo agetext{this, "agetext"};                ///< unused
    Text ctmkind{this, "ctmkind", 10};            ///< unused
    Text nctmname{this, "nctmname", 50};          ///< unused
    Text natten{this, "natten", 30};              ///< unused
    Text naddr{this, "naddr", 60};                ///< unused
    Code natel{this, "natel", 20};                ///< unused
    Code nafax{this, "nafax", 20};                ///< unused
    Code nemail{this, "nemail", 50};              ///< unused
    Memo newtext{this, "newtext"};                ///< unused
    Code psalesno{this, "psalesno", 10};          ///< staff code; shown, never filled
    Memo saletext{this, "saletext"};              ///< unused
    Day saledate{this, "saledate"};               ///< unused
    Memo remark{this, "remark"};                  ///< unused
    Text datatype{this, "datatype", 20};          ///< status; shown, never filled
    Code tsalesno{this, "tsalesno", 10};          ///< who took it
    Text clsdata{this, "clsdata", 40};            ///< note on closing
    Text goodname{this, "goodname", 40};          ///< unused
    Day sdatadate{this, "sdatadate"};             ///< unused
    Day rdate{this, "rdate"};                     ///< unused
    Code datatime{this, "datatime", 15};          ///< unused
    Int impmark{this, "impmark"};                 ///< urgency 0 to 9
    Code applyno{this, "applyno", 25};            ///< unused
    Day svokdate{this, "svokdate"};               ///< day to reply by
    Code oktime{this, "oktime", 15};              ///< unused
    Int ck01{this, "ck01"};                       ///< unused
    Int ck02{this, "ck02"};                       ///< unused
    Int ck03{this, "ck03"};                       ///< unused
    Int ck04{this, "ck04"};                       ///< unused
    Int ck05{this, "ck05"};                       ///< unused
    Int ck06{this, "ck06"};                       ///< unused
    Int ck07{this, "ck07"};                       ///< unused
    Int ck08{this, "ck08"};                       ///< unused
    Int ck09{this, "ck09"};                       ///< unused
    Int ck10{this, "ck10"};                       ///< unused
    Int ck11{this, "ck11"};                       ///< unused
    Int ck12{this, "ck12"};                       ///< unused
    Int ck13{this, "ck13"};                       ///< unused
    Int ck14{this, "ck14"};                       ///< unused
    Int ck15{this, "ck15"};                       ///< unused
    Int ck16{this, "ck16"};                       ///< unused
    Int ck17{this, "ck17"};                       ///< unused
    Int ck18{this, "ck18"};                       ///< unused
    Int ck19{this, "ck19"};                       ///< unused
    Int ck20{this, "ck20"};                       ///< unused
    Int ck21{this, "ck21"};                       ///< unused
    Int ck22{this, "ck22"};                       ///< unused
    Int ck23{this, "ck23"};                       ///< unused
    Int ck24{this, "ck24"};                       ///< unused
    Int ck25{this, "ck25"};                       ///< unused
    Int ck26{this, "ck26"};                       ///< unused
    Int ck27{this, "ck27"};                       ///< unused
    Int ck28{this, "ck28"};                       ///< unused
    Int ck29{this, "ck29"};                       ///< unused
    Int ck30{this, "ck30"};                       ///< unused
    Int ck31{this, "ck31"};                       ///< unused
    Int ck32{this, "ck32"};                       ///< unused
    Int ck33{this, "ck33"};                       ///< unused
    Int ck34{this, "ck34"};                       ///< unused
    Int ck35{this, "ck35"};                       ///< unused
    Int ck36{this, "ck36"};                       ///< unused
    Int ck37{this, "ck37"};                       ///< unused
    Int ck38{this, "ck38"};                       ///< unused
    Int ck39{this, "ck39"};                       ///< unused
    Int ck40{this, "ck40"};                       ///< unused
    Int ck41{this, "ck41"};                       ///< unused
    Int ck42{this, "ck42"};                       ///< unused
    Text note1{this, "note1", 30};                ///< unused
    Text note2{this, "note2", 30};                ///< unused
    Text note3{this, "note3", 30};                ///< unused
    Text note4{this, "note4", 30};                ///< unused
    Text note5{this, "note5", 150};               ///< unused
    Number fixtime{this, "fixtime", 10, 1};       ///< unused
    Code supno{this, "supno", 10};                ///< the caller, if a supplier

    Tag traden{this, "traden", {tradeno}};
    Tag gsn{this, "gsn", {gsno}};
    Tag ctmn{this, "ctmn", {ctmno}};
    Tag goodn{this, "goodn", {goodno}};
    Tag bySupplier{this, "bySupplier", {supno}};
    Tag byDate{this, "byDate", {tradedate}};
    Tag byState{this, "byState", {clsmark}};
    Tag byName{this, "byName", {ctmname}};
    Tag byStaff{this, "byStaff", {salesno}};
};
extern const ServiceEvent svevent;

extern const View svevent_sv;
extern const View svevent_tv; ///< the open ones, oldest first

} // namespace workshop::cr
