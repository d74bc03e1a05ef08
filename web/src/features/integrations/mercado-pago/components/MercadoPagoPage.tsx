// "/configuracion/integraciones/mercado-pago": connected accounts, one card
// per shop with its Mercado Pago branch and registers, and the set-up wizard.

import { lazy, Suspense, useState } from 'react';
import { formatInstant } from '@/lib/format/dates';
import { failureText } from '@/lib/errors/error-text';
import { integrationAnswerText } from '@/services/integrations/bff-failure';
import { accountsText, useMercadoPagoStatus } from '@/services/integrations/integration-status';
import { useWarehouses } from '@/services/catalog/catalog-lists';
import { ReadFailure } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { Breadcrumbs, Modal, PageHeader } from '@/ui/dialogs';
import { Panel } from '@/ui/panel';
import { toast } from '@/lib/toast/toast-queue';
import { accountIdText, accountLabel, accountText } from '../logic/mercado-pago-rules';
import { mpApi, statusKeys, useAfterChange, useMpAccounts, useMpBranches, type MpAccount } from '@/services/integrations/mercado-pago';
import { BranchCard } from './BranchCard';
import type { WizardMode } from './SetupWizard';
import { destinations } from '@/lib/destinations';

// The wizard is its own chunk: most visits never open it.
const SetupWizard = lazy(() => import('./SetupWizard').then((module) => ({ default: module.SetupWizard })));

const day = (text: string | null | undefined) => formatInstant(text, 'dd/MM/yyyy');

export function MercadoPagoPage() {
  const status = useMercadoPagoStatus();
  const accounts = useMpAccounts();
  const hasAccounts = (accounts.data?.length ?? 0) > 0;
  const branches = useMpBranches(hasAccounts);
  const shops = useWarehouses({ hasPagination: false });
  const [wizard, setWizard] = useState<WizardMode | null>(null);
  const [leaving, setLeaving] = useState<MpAccount | null>(null);
  const [busy, setBusy] = useState(false);
  const afterChange = useAfterChange();
  const list = accounts.data ?? [];
  const usedBy = (account: MpAccount) => (branches.data ?? []).filter((branch) => branch.mpUserId === account.userId).length;

  async function disconnect(account: MpAccount) {
    setBusy(true);
    try {
      await mpApi.disconnect(account.userId);
      toast({ title: 'Desconectado', description: 'Cuenta de Mercado Pago desconectada exitosamente', variant: 'success', duration: 4000 });
      setLeaving(null);
      await afterChange(statusKeys);
    } catch (error) {
      toast({ title: 'Error', description: failureText(error, 'Ocurrió un error al desconectar la cuenta de Mercado Pago', integrationAnswerText), variant: 'destructive' });
    } finally {
      setBusy(false);
    }
  }

  const connected = status.data?.connected === true;
  const shopList = shops.items;
  const k = leaving ? usedBy(leaving) : 0;

  return (
    <div className="mx-auto grid max-w-5xl gap-4">
      <div>
        <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: 'Configuración', path: destinations.configuracion.href() }, { name: 'Mercado Pago', path: destinations.configuracionIntegracionesMercadoPago.href() }]} />
        <PageHeader title="Mercado Pago" />
      </div>
      <Panel title="Estado" actions={<Badge variant={connected ? 'success' : 'secondary'}>{connected ? 'Conectado' : 'No conectado'}</Badge>}>
        {status.isError ? (
          <ReadFailure read={status} message={failureText(status.error, 'No se pudo consultar el estado de Mercado Pago', integrationAnswerText)} />
        ) : (
          <p className="text-sm text-slate-600" data-testid="mp-status">
            {connected ? accountsText(status.data?.accountsCount ?? 0) : 'Aún no conectaste ninguna cuenta de Mercado Pago'}
          </p>
        )}
      </Panel>
      <Panel title="Cuentas MP" actions={hasAccounts && <Button variant="outline" size="sm" onClick={() => setWizard({ kind: 'connect-only' })}>Conectar otra cuenta</Button>}>
        {accounts.isPending ? (
          <p className="text-sm text-slate-500">Cargando cuentas...</p>
        ) : accounts.isError ? (
          <ReadFailure read={accounts} message={failureText(accounts.error, 'No se pudieron cargar las cuentas', integrationAnswerText)} />
        ) : !hasAccounts ? (
          <div className="grid justify-items-start gap-2">
            <p className="font-medium">Aún no conectaste ninguna cuenta</p>
            <p className="text-sm text-slate-500">Conectá tu primera cuenta de Mercado Pago para empezar a cobrar.</p>
            <Button onClick={() => setWizard({ kind: 'connect-only' })}>Conectar cuenta</Button>
          </div>
        ) : (
          <ul className="grid gap-2">
            {list.map((account) => (
              <li key={account.userId} className="flex items-center justify-between gap-3 rounded-md border border-slate-200 p-3 dark:border-slate-800">
                <div>
                  <p className="flex items-center gap-2 font-medium">
                    {accountLabel(account)} <Badge variant={account.isLiveMode ? 'success' : 'warning'}>{account.isLiveMode ? 'Producción' : 'Sandbox'}</Badge>
                  </p>
                  <p className="text-sm text-slate-500">{[accountText(account.businessName), `MP user id ${accountIdText(account) || '?'}`].filter(Boolean).join(' · ')}</p>
                  <p className="text-xs text-slate-500">{`Conectada el ${day(account.connectedAt)} · Token vigente hasta ${day(account.expiresAt)}`}</p>
                </div>
                <Button variant="outline" size="sm" onClick={() => setLeaving(account)}>
                  Desconectar
                </Button>
              </li>
            ))}
          </ul>
        )}
      </Panel>
      <Panel title="Locales (MP Stores)">
        {accounts.isError ? (
          // Without the accounts nothing here can be told: not even that there are none.
          <p className="text-sm text-slate-500">Los locales se muestran cuando se cargan las cuentas.</p>
        ) : !hasAccounts ? (
          <div className="grid gap-3">
            <div>
              <p className="font-medium">Conectá una cuenta primero</p>
              <p className="text-sm text-slate-500">Los locales viven dentro de una cuenta MP.</p>
            </div>
            {/* The wizard starts by connecting an account when a shop is set up without one. */}
            {!accounts.isPending && shopList.map((shop) => <ShopWithoutBranch key={shop.id} name={shop.name} id={shop.id} onSetUp={() => setWizard({ kind: 'add-store', shop })} />)}
          </div>
        ) : branches.isPending || shops.query.isPending ? (
          <p className="text-sm text-slate-500">Cargando locales y depósitos...</p>
        ) : branches.isError ? (
          <ReadFailure read={branches} message={failureText(branches.error, 'No se pudieron cargar los locales de Mercado Pago', integrationAnswerText)} />
        ) : shops.query.isError ? (
          <ReadFailure read={shops.query} message="No se pudieron cargar los depósitos" />
        ) : shopList.length === 0 ? (
          <div>
            <p className="font-medium">No hay depósitos</p>
            <p className="text-sm text-slate-500">Creá un depósito en Quor antes de configurar locales MP.</p>
          </div>
        ) : (
          <div className="grid gap-3">
            {shopList.map((shop) => {
              const branch = branches.data?.find((entry) => entry.externalId === shop.id);
              return branch ? (
                <BranchCard key={shop.id} branch={branch} shop={shop} account={list.find((account) => account.userId === branch.mpUserId)} onAddRegister={() => setWizard({ kind: 'add-pos', branch, shop })} />
              ) : (
                <ShopWithoutBranch key={shop.id} name={shop.name} id={shop.id} onSetUp={() => setWizard({ kind: 'add-store', shop })} />
              );
            })}
          </div>
        )}
      </Panel>
      {leaving && k > 0 && (
        <Modal open onOpenChange={() => setLeaving(null)} title="No se puede desconectar" subtitle={`Esta cuenta tiene ${k} ${k === 1 ? 'local asociado' : 'locales asociados'}. Si la desconectás, los warehouses que cobran por esos locales dejarán de poder cobrar. Eliminá los locales primero.`}>
          <Button onClick={() => setLeaving(null)}>Entendido</Button>
        </Modal>
      )}
      <ConfirmDialog
        open={Boolean(leaving) && k === 0}
        onOpenChange={(open) => !open && !busy && setLeaving(null)}
        title="¿Desconectar cuenta?"
        description={leaving ? `Se desconectará la cuenta "${accountLabel(leaving)}". Si la reconectás más tarde, vas a tener que recrear los locales y cajas.` : ''}
        confirmText="Desconectar"
        confirmVariant="destructive"
        loading={busy}
        onConfirm={() => leaving && void disconnect(leaving)}
      />
      {wizard && (
        <Suspense fallback={null}>
          <SetupWizard mode={wizard} accounts={list} onClose={() => setWizard(null)} />
        </Suspense>
      )}
    </div>
  );
}

function ShopWithoutBranch({ id, name, onSetUp }: { id: string; name: string; onSetUp: () => void }) {
  return (
    <div className="flex items-center justify-between rounded-md border border-dashed border-slate-300 p-3 dark:border-slate-700" data-shop={id}>
      <div>
        <p className="font-medium">{name}</p>
        <p className="text-sm text-slate-500">Sin local configurado para este depósito</p>
      </div>
      <Button size="sm" onClick={onSetUp}>
        Configurar local
      </Button>
    </div>
  );
}
