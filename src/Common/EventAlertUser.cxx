#include "EventAlertUser.h"

using namespace pelio;

EventAlertUser::EventAlertUser(const AString& message) : Event(EventTypeEnum::EVENT_ALERT_USER), m_message(message) {}

EventAlertUser::~EventAlertUser() = default;
