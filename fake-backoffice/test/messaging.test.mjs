import assert from 'node:assert/strict';
import { once } from 'node:events';
import { after, before, describe, it } from 'node:test';
import WebSocket from 'ws';
import { startBackOffice } from './support.mjs';

describe('messaging', () => {
  let office;
  let token;
  before(async () => {
    office = await startBackOffice();
    token = (await office.signIn()).accessToken;
  });
  after(() => office.close());

  const socketUrl = (values) => `${office.url.replace('http', 'ws')}/api/messaging/ws?${new URLSearchParams(values)}`;

  it('answers pings and delivers a pushed notification to the signed-in user', async () => {
    const socket = new WebSocket(socketUrl({ business_id: 'biz-almacen', user_id: 'usr-owner', token }));
    await once(socket, 'open');
    const next = () => once(socket, 'message').then(([raw]) => JSON.parse(String(raw)));
    socket.send(JSON.stringify({ type: 'ping' }));
    assert.deepEqual(await next(), { type: 'pong' });

    const arriving = next();
    const pushed = await office.request('POST', '/__test/notifications', { body: { userId: 'usr-owner', businessId: 'biz-almacen', type: 'order.created', title: 'Nueva venta' } });
    assert.equal(pushed.body.delivered, 1);
    const message = await arriving;
    assert.equal(message.notification.type, 'order.created');
    assert.equal(message.notificationId, pushed.body.message.notificationId);
    socket.close();
  });

  it('refuses a socket whose token does not belong to the user', async () => {
    const socket = new WebSocket(socketUrl({ business_id: 'biz-almacen', user_id: 'usr-employee', token }));
    const [error] = await once(socket, 'error');
    assert.match(error.message, /401/);
  });

  it('marks the listed notifications of the user as read', async () => {
    const answer = await office.request('POST', '/api/messaging/notifications/mark-all-as-read', { token, body: { userId: 'usr-owner', notificationIds: ['ntf-1'] } });
    assert.deepEqual(answer.body, { success: true, count: 1 });
    const again = await office.request('POST', '/api/messaging/notifications/mark-all-as-read', { token, body: { userId: 'usr-owner', notificationIds: [] } });
    assert.equal(again.body.count, 0);
  });
});
