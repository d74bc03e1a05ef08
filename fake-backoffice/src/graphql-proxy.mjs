// The GraphQL proxy `/api/hproxy`: the query of the program's query builder,
// answered from the tables limited to the rows of the token's business, with
// the relations and views the reads ask for.

import { gatewayTokenRefused } from './handler-kit.mjs';
import { readJson, sendJson } from './http-util.mjs';
import { clientViews } from './clients-rules.mjs';
import { lazyTables, runQuery } from './graphql-tables.mjs';
import { orderFigureReaders } from './reports.mjs';
import { authUserRows } from './users-rules.mjs';

/** Tables limited to the rows of the session's business, with the relations the reads ask for. */
function visibleTables(data, session) {
  const own = lazyTables(ownTables(data, session));
  const ownReaders = Object.fromEntries(Object.keys(own).map((name) => [name, () => own[name]]));
  return lazyTables({ ...ownReaders, ...clientViews(own, data.clientAccounts), ...orderFigureReaders(own) });
}

function ownTables(data, session) {
  return {
    ...Object.fromEntries(
      Object.entries(data.tables).map(([name, rows]) => [
        name,
        name === 'people_business'
          ? () => rows.filter((row) => row.id === session.businessId)
          : () => rows.filter((row) => row.businessId === undefined || row.businessId === session.businessId),
      ]),
    ),
    // Accounts are read as of now, with only their link to this business.
    auth_users: () => authUserRows(data.accounts, session.businessId),
  };
}

export function addGraphqlRoutes(route, { data }) {
  route('POST', '/api/hproxy', async (ctx, session) => {
    const body = await readJson(ctx.request);
    if (typeof body.query !== 'string') return sendJson(ctx.response, 400, { errors: [{ message: 'query is required' }] }, ctx.cors);
    const answer = runQuery(visibleTables(data(), session), {
      query: body.query,
      variables: body.variables ?? {},
      search: typeof body.search_query === 'string' ? body.search_query : '',
    });
    sendJson(ctx.response, answer.errors ? 400 : 200, answer, ctx.cors);
  }, { refused: gatewayTokenRefused });
}
