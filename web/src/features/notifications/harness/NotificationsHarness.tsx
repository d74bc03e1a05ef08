// Mounts the bell and a screen-like workflow on their own, for the end-to-end
// tests of the real window until a screen starts a workflow. The root mounts
// the workflow listeners; the signed-in user comes from the settings store,
// where the test's sign-in put it.

import { useEffect, useState } from 'react';
import { openSettingsStore } from '@/platform/settings-store';
import { useAuthStore, type User } from '@/services/session/auth-store';
import { Button } from '@/ui/button';
import { NotificationBell } from '../components/NotificationBell';
import { useWorkflowMutation } from '@/services/workflows/use-workflow-mutation';
import { useIsEntityPending } from '@/services/workflows/workflow-registry';

const entityKey = 'harness-price-list';

function WaitingWorkflow() {
  const [correlationId, setCorrelationId] = useState('');
  const pending = useIsEntityPending(entityKey);
  const start = useWorkflowMutation<{ correlationIds: string[] }, void>({
    mutationFn: async () => {
      const id = `e2e-${Date.now().toString(36)}`;
      setCorrelationId(id);
      return { correlationIds: [id] };
    },
    queryKeysToInvalidate: [['precios']],
    socketEventType: 'pricing.csv.processed',
    entityKeys: [entityKey],
    toasts: { accepted: { title: 'Procesando precios', description: 'Te avisamos cuando termine.' } },
  });
  return (
    <div className="flex items-center gap-3">
      <Button onClick={() => start.mutate()}>Iniciar proceso</Button>
      <output data-testid="workflow-id">{correlationId}</output>
      <output data-testid="workflow-state">{pending ? 'pendiente' : 'libre'}</output>
    </div>
  );
}

export function NotificationsHarness() {
  const user = useAuthStore((state) => state.user);
  useEffect(() => {
    void openSettingsStore()
      .then((store) => store.get<User>('user'))
      .then((stored) => {
        if (stored) useAuthStore.getState().loginSuccess(stored);
      });
  }, []);
  if (!user) return <p data-testid="harness-signed-out">Sin sesión</p>;
  return (
    <main className="flex flex-col gap-6 p-6" data-testid="notifications-harness">
      <header className="flex items-center justify-between rounded-lg border border-slate-200 bg-white px-4 py-2">
        <span className="text-sm font-medium">{user.businessName ?? user.businessId}</span>
        <NotificationBell />
      </header>
      <WaitingWorkflow />
    </main>
  );
}
