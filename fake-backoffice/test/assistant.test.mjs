import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { routingAgent } from '../src/assistant-answers.mjs';
import { startBackOffice } from './support.mjs';

const events = (text) =>
  text
    .split('\n\n')
    .filter(Boolean)
    .map((block) => block.replace(/^data: /, ''));

describe('the assistant', () => {
  let office;
  let token;
  const chat = (body, bearer = token) =>
    fetch(`${office.url}/api/chat`, { method: 'POST', headers: { 'Content-Type': 'application/json', ...(bearer ? { Authorization: `Bearer ${bearer}` } : {}) }, body: JSON.stringify(body) });
  before(async () => {
    office = await startBackOffice();
    token = (await office.signIn()).accessToken;
  });
  after(() => office.close());

  it('routes by metadata, else by the command at the end of the question', () => {
    assert.equal(routingAgent({ metadata: { routingAgent: 'web_search' } }, 'hola | @reports'), 'web_search');
    assert.equal(routingAgent({}, '¿Cuánto vendí este mes? | @reports'), 'reports');
    assert.equal(routingAgent({}, 'hola'), 'general');
  });

  it('refuses a chat without a valid token', async () => {
    assert.equal((await chat({ messages: [] }, 'nope')).status, 401);
  });

  it('streams a report with a tool, a file, both finishes and [DONE]; keeps the conversation and serves the file', async () => {
    const question = '¿Cuánto vendí este mes? | @reports';
    const response = await chat({ conversationId: 'Ab12Cd34Ef56Gh', messages: [{ id: 'm1', role: 'user', parts: [{ type: 'text', text: question }] }] });
    assert.equal(response.headers.get('x-conversation-id'), 'Ab12Cd34Ef56Gh');
    assert.equal(response.headers.get('x-agent-type'), 'reports');
    const data = events(await response.text());
    assert.equal(data.at(-1), '[DONE]');
    const parsed = data.slice(0, -1).map((entry) => JSON.parse(entry));
    assert.deepEqual(parsed.filter((event) => event.type === 'finish'), [{ type: 'finish', finishReason: 'stop' }, { type: 'finish' }]);
    const file = parsed.find((event) => event.type === 'tool-output-available' && event.output.fileId).output;
    assert.equal(file.filename, 'ventas-del-mes.csv');
    assert.match(parsed.filter((event) => event.type === 'text-delta').map((event) => event.delta).join(''), /\| Diciembre \| \$ 1\.512\.300,75 \| 498 \|/);

    const list = (await office.request('GET', '/api/conversations', { token })).body.conversations;
    assert.deepEqual(list.map(({ id, title, messageCount }) => ({ id, title, messageCount })), [{ id: 'Ab12Cd34Ef56Gh', title: '¿Cuánto vendí este mes?', messageCount: 2 }]);
    const stored = await fetch(`${office.url}/api/conversations/Ab12Cd34Ef56Gh/files/${file.fileId}`, { headers: { Authorization: `Bearer ${token}` } });
    assert.equal(stored.status, 200);
    assert.equal(Buffer.from(await stored.arrayBuffer()).length, file.sizeBytes);
    assert.equal((await fetch(`${office.url}/api/conversations/Ab12Cd34Ef56Gh/files/${file.fileId}`)).status, 401);
    assert.equal((await fetch(file.downloadUrl)).status, 200);
    assert.equal((await office.request('DELETE', '/api/conversations/Ab12Cd34Ef56Gh', { token })).status, 204);
  });
});
