// A read of a 10,000-row table: the client list's first page (where, limit,
// a relation's aggregate, the table's count) and a read of another table,
// with 10,000 extra clients seeded. Run by `make bench`; the target is under
// 250 ms a read. 7 reads each, min / median / max.

import { startBackOffice } from '../test/support.mjs';

const office = await startBackOffice({ extraClients: 10_000 });
const token = (await office.signIn()).accessToken;
const reads = {
  'client list, first page of 10,006 clients': `query getBuyers ($businessId: String!) { people_buyers(where:{buyer_businesses: {businessId: {_eq: $businessId}, isActive: {_eq: true}}}, limit: 10, offset: 0) {
    id name buyer_businesses { buyerType isActive } buyers_phones { phone }
    rel_orders_aggregate(where: {businessId: {_eq: $businessId}, status: {_neq: "cancelled"}}) { aggregate { sum { currentRemainingAmount } } }
  } people_buyers_aggregate(where:{buyer_businesses: {businessId: {_eq: $businessId}}}) { aggregate { count } } }`,
  'another table (warehouses)': `query { inventory_warehouses { id name } }`,
};
try {
  console.log('\nFake back office, reads with 10,000 extra clients (target < 250 ms)');
  for (const [name, query] of Object.entries(reads)) {
    const times = [];
    for (let read = 0; read < 7; read++) {
      const started = performance.now();
      const answer = await office.request('POST', '/api/hproxy', { token, body: { query, variables: { businessId: 'biz-almacen' } } });
      if (answer.status !== 200) throw new Error(`${name}: ${answer.text}`);
      times.push(performance.now() - started);
    }
    times.sort((a, b) => a - b);
    console.log(`  ${name}: min ${times[0].toFixed(1)} ms  median ${times[3].toFixed(1)} ms  max ${times[6].toFixed(1)} ms`);
  }
} finally {
  await office.close();
}
