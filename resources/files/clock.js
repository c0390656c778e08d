// Shows the server's time in every element of class "clock". The server puts its time in place of the token.

// The page's other script stops the clock with it.
var clockIntervalID = 0;

$(function () {
  'use strict';

  // Read as the browser's local time, so that the digits are the server's in any time zone.
  const time = new Date(...'[#begin-date-js#]'.split(',').map(Number));
  const twoDigits = (number) => String(number).padStart(2, '0');

  clockIntervalID = setInterval(function () {
    time.setTime(time.getTime() + 1000);
    $('.clock').text([time.getHours(), time.getMinutes(), time.getSeconds()].map(twoDigits).join(':'));
  }, 1000);
});
