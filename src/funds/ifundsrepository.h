#pragma once

#include "fundrecords.h"

#include <QDate>
#include <QVariant>

/// The fund operations that need no more than records. FundsRepository describes them.
class IFundsRepository
{
public:
    virtual uint addFund(const FundRecord &fund) = 0;
    virtual bool updateFund(const FundRecord &fund) = 0;
    virtual bool deleteFund(uint fid) = 0;
    virtual FundRecord getFund(uint fid) = 0;
    virtual bool loadFunds(QMap<uint, FundRecord> &funds, const QString &excludedIids) = 0;

    virtual uint addFundMove(const FundMoveRecord &move, bool updateStatus) = 0;
    virtual bool updateFundMove(const FundMoveRecord &move) = 0;
    virtual bool deleteFundMove(uint uid, uint fid, int day, uchar type) = 0;

    virtual int setFundStatus(const FundStatusRecord &status) = 0;
    virtual int annulFunds(const QDate &date) = 0;
    virtual bool getFundStatus4AttenData(const QList<QVariant> &items, uint month, int &status) = 0;

protected:
    /// A repository is never deleted through this interface.
    ~IFundsRepository() = default;
};
