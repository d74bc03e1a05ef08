// A signed-in stand-in for the end-to-end tests: its buttons make a request
// of the BFF and of the core service, so that a refused session can be met
// during use before the screens that make those requests exist.
import { useState } from 'react';
import { useLocation, useNavigate } from 'react-router';
import { BffClient } from '@/services/bff-client';
import { coreApiClient, corePaths } from '@/services/core-api-client';

function SignedInStandIn() {
  const navigate = useNavigate();
  const { pathname } = useLocation();
  const [outcome, setOutcome] = useState('');
  const run = (request: () => Promise<unknown>) => () => {
    setOutcome('');
    request().then(
      () => setOutcome('ok'),
      (error: unknown) => setOutcome(error instanceof Error ? error.message : String(error)),
    );
  };
  return (
    <main className="grid gap-2 p-6">
      <p data-testid="route">{pathname}</p>
      <button type="button" id="probe-bff" onClick={run(() => BffClient.get({ url: '/api/v1/auth/me' }, navigate))}>
        Consultar el BFF
      </button>
      <button type="button" id="probe-core" onClick={run(() => coreApiClient.get(corePaths.brands))}>
        Consultar el servicio central
      </button>
      <p data-testid="probe-outcome">{outcome}</p>
    </main>
  );
}

export function SessionProbeHarness() {
  return <SignedInStandIn />;
}
