// The set-up wizard: 1 connect an account, 2 the shop's branch, 3 a register.

import * as Tabs from '@radix-ui/react-tabs';
import { useState, type ReactNode } from 'react';
import type { Warehouse } from '@/services/catalog/catalog-lists';
import { failureText } from '@/lib/errors/error-text';
import { integrationAnswerText } from '@/services/integrations/bff-failure';
import { ReadFailure } from '@/ui/alert';
import { Button, LoadingButton } from '@/ui/button';
import { Modal } from '@/ui/dialogs';
import { SelectField } from '@/ui/fields';
import { Input } from '@/ui/input';
import { toast } from '@/lib/toast/toast-queue';
import { OAuthWaitEnded, useMercadoPagoOAuth } from '../../use-mercadopago-oauth';
import { connectionFailureText } from '../logic/connection-failure';
import { accountLabel, canCreateBranch, cleanProvince, isTerminalId } from '../logic/mercado-pago-rules';
import { mpApi, mpKeys, statusKeys, useAfterChange, useSellerBranches, useSellerRegisters, type MpAccount, type MpBranch, type SellerBranch } from '@/services/integrations/mercado-pago';

export type WizardMode = { kind: 'connect-only' } | { kind: 'add-store'; shop: Warehouse } | { kind: 'add-pos'; branch: MpBranch; shop: Warehouse };

const titles = { 1: 'Conectar cuenta MP', 2: 'Sucursal de Mercado Pago', 3: 'Caja del depósito' } as const;
const done = (description: string) => toast({ title: 'Listo', description, variant: 'success' });
const latest = (accounts: MpAccount[]) => [...accounts].sort((a, b) => Date.parse(b.connectedAt) - Date.parse(a.connectedAt))[0];

export function SetupWizard({ mode, accounts, onClose }: { mode: WizardMode; accounts: MpAccount[]; onClose: () => void }) {
  const first = mode.kind === 'add-pos' ? 3 : mode.kind === 'add-store' && accounts.length > 0 ? 2 : 1;
  const [step, setStep] = useState<1 | 2 | 3>(first);
  const [account, setAccount] = useState<MpAccount | undefined>(undefined);
  const oauth = useMercadoPagoOAuth(oauthApi);
  const close = () => {
    oauth.cancel();
    onClose();
  };
  return (
    <Modal open onOpenChange={(open) => !open && close()} title={titles[step]}>
      <div className="grid w-[34rem] max-w-full gap-3" data-step={step}>
        {step === 1 && (
          <ConnectStep
            oauth={oauth}
            onCancel={close}
            onConnected={(connected) => {
              if (mode.kind === 'add-store') {
                setAccount(connected);
                setStep(2);
              } else {
                done('Cuenta MP conectada exitosamente.');
                onClose();
              }
            }}
          />
        )}
        {step === 2 && mode.kind === 'add-store' && (
          <BranchStep shop={mode.shop} accounts={accounts} initial={account ?? latest(accounts)} onBack={() => (accounts.length > 0 ? onClose() : setStep(1))} onDone={onClose} />
        )}
        {step === 3 && mode.kind === 'add-pos' && <RegisterStep branch={mode.branch} shop={mode.shop} onDone={onClose} />}
      </div>
    </Modal>
  );
}

// Failures of the address request, which the OAuth hook already shows as its own toast.
const addressFailures = new WeakSet<object>();

const oauthApi = {
  requestAuthUrl: async (variables: { businessName: string; alias?: string }) => {
    try {
      return await mpApi.authUrl(variables);
    } catch (error) {
      if (error && typeof error === 'object') addressFailures.add(error);
      throw error;
    }
  },
  refreshUser: async () => {
    const { refreshSignedInUser } = await import('@/services/session/fetch-user');
    await refreshSignedInUser();
  },
  fetchAccounts: mpApi.accounts,
};

function ConnectStep({ oauth, onConnected, onCancel }: { oauth: ReturnType<typeof useMercadoPagoOAuth<{ businessName: string; alias?: string }>>; onConnected: (account: MpAccount) => void; onCancel: () => void }) {
  const [businessName, setBusinessName] = useState('');
  const [alias, setAlias] = useState('');
  const [waiting, setWaiting] = useState(false);
  const afterChange = useAfterChange();

  async function connect() {
    setWaiting(true);
    try {
      const { account } = await oauth.connect({ businessName: businessName.trim(), ...(alias.trim() ? { alias: alias.trim() } : {}) });
      await afterChange(statusKeys);
      onConnected(account as MpAccount);
    } catch (error) {
      // A cancelled wait says nothing; a failed address request has its toast already.
      const cancelled = error instanceof OAuthWaitEnded && error.end === 'cancelled';
      const shown = error !== null && typeof error === 'object' && addressFailures.has(error);
      if (!cancelled && !shown) toast({ title: 'Error', description: connectionFailureText(error), variant: 'destructive' });
      setWaiting(false);
    }
  }

  if (waiting && !oauth.isGeneratingUrl) {
    return (
      <Section title="Esperando autorización en MP..." text="Completá el flujo en la ventana del navegador. Si la cerraste por error, podés cancelar y volver a intentar.">
        <div>
          <Button variant="outline" onClick={onCancel}>
            Cancelar
          </Button>
        </div>
      </Section>
    );
  }
  return (
    <Section title="Conectá tu cuenta MP" text="Vamos a abrir el navegador para que autorices la conexión en Mercado Pago. Cuando termines, volvés acá automáticamente.">
      <Input id="mp-business-name" label="Nombre del negocio" required squared value={businessName} onChange={(event) => setBusinessName(event.target.value)} helperText="Es el nombre que verás en la pantalla de autorización de MP." />
      <Input id="mp-alias" label="Alias (opcional)" squared value={alias} onChange={(event) => setAlias(event.target.value)} helperText="Un identificador interno para distinguir esta cuenta de otras." />
      <div className="flex justify-end gap-2">
        <Button variant="outline" onClick={onCancel}>
          Cancelar
        </Button>
        <LoadingButton loading={waiting} disabled={!businessName.trim()} onClick={() => void connect()}>
          Conectar
        </LoadingButton>
      </div>
    </Section>
  );
}

function BranchStep({ shop, accounts, initial, onBack, onDone }: { shop: Warehouse; accounts: MpAccount[]; initial: MpAccount | undefined; onBack: () => void; onDone: () => void }) {
  const [account, setAccount] = useState(initial);
  const sellerBranches = useSellerBranches(account?.userId);
  const afterChange = useAfterChange();
  const [busy, setBusy] = useState<string | null>(null);
  const [draft, setDraft] = useState({ name: '', street: '', streetNumber: '', city: '', state: '', latitude: '', longitude: '' });
  const choices = accounts.length > 0 ? accounts : initial ? [initial] : [];
  const refreshKeys = [mpKeys.branches, mpKeys.sellerBranches(account?.userId)];

  async function run(key: string, call: () => Promise<unknown>, failureTitle: string, fallback: string) {
    if (busy) return;
    setBusy(key);
    try {
      await call();
      await afterChange(refreshKeys);
      done('Local creado. Ahora podés agregar cajas adentro.');
      onDone();
    } catch (error) {
      toast({ title: failureTitle, description: failureText(error, fallback, integrationAnswerText), variant: 'destructive', duration: 8000 });
    } finally {
      setBusy(null);
    }
  }

  const importBranch = (seller: SellerBranch) => {
    if (seller.linkedStoreId) {
      // Already made from this seller branch: taken as it is.
      done('Local creado. Ahora podés agregar cajas adentro.');
      onDone();
      return;
    }
    void run(seller.mpStoreId, () =>
      mpApi.importBranch({ mpUserId: account!.userId, mpStoreId: seller.mpStoreId, name: seller.name ?? '', streetName: seller.streetName ?? '', streetNumber: seller.streetNumber ?? '', city: seller.city ?? '', state: seller.state ?? '', latitude: seller.latitude ?? 0, longitude: seller.longitude ?? 0, externalId: shop.id }),
    'No pudimos importar el local', 'Ocurrió un error al importar el local de Mercado Pago');
  };
  const branchDraft = { ...draft, state: cleanProvince(draft.state), latitude: draft.latitude.trim() === '' ? undefined : Number(draft.latitude.replace(',', '.')), longitude: draft.longitude.trim() === '' ? undefined : Number(draft.longitude.replace(',', '.')), mpUserId: account?.userId };
  const create = () =>
    void run('create', () =>
      mpApi.createBranch({ mpUserId: account!.userId, name: draft.name.trim(), address: draft.street.trim(), streetNumber: draft.streetNumber.trim(), city: draft.city.trim(), state: branchDraft.state, latitude: branchDraft.latitude, longitude: branchDraft.longitude, externalId: shop.id }),
    'No pudimos crear la sucursal', 'Ocurrió un error al crear la sucursal de Mercado Pago');
  const set = (key: keyof typeof draft) => (event: { target: { value: string } }) => setDraft((old) => ({ ...old, [key]: event.target.value }));

  return (
    <Section text="Importá una sucursal que ya tengas en el panel MP, o creá una nueva.">
      {choices.length > 1 && (
        <SelectField id="mp-account" label="Cuenta MP" placeholder="Elegí una cuenta MP" options={choices.map((entry) => ({ value: String(entry.userId), label: `${accountLabel(entry)} · ${entry.isLiveMode ? 'Producción' : 'Sandbox'}` }))} value={account ? String(account.userId) : ''} onChange={(value) => setAccount(choices.find((entry) => String(entry.userId) === value))} />
      )}
      <Tabs.Root defaultValue="import">
        <Tabs.List className="mb-2 inline-flex gap-1 rounded-lg bg-slate-100 p-1 text-sm dark:bg-slate-900">
          <Tabs.Trigger value="import" className="rounded-md px-3 py-1 data-[state=active]:bg-white data-[state=active]:shadow-sm">Importar de MP</Tabs.Trigger>
          <Tabs.Trigger value="create" className="rounded-md px-3 py-1 data-[state=active]:bg-white data-[state=active]:shadow-sm">Crear nueva</Tabs.Trigger>
        </Tabs.List>
        <Tabs.Content value="import" className="grid gap-2">
          {!account ? (
            <p className="text-sm text-slate-500">Elegí una cuenta MP primero.</p>
          ) : sellerBranches.isPending ? (
            <p className="text-sm text-slate-500">Cargando sucursales de Mercado Pago...</p>
          ) : sellerBranches.isError ? (
            <ReadFailure read={sellerBranches} message={failureText(sellerBranches.error, 'No se pudieron cargar las sucursales de Mercado Pago', integrationAnswerText)} />
          ) : (sellerBranches.data ?? []).length === 0 ? (
            <p className="text-sm text-slate-500">No encontramos sucursales en esta cuenta MP. Creá una nueva en la otra pestaña.</p>
          ) : (
            sellerBranches.data!.map((seller) => (
              <div key={seller.mpStoreId} className="flex items-center justify-between gap-2 rounded-md border border-slate-200 p-2">
                <div>
                  <p className="text-sm font-medium">{seller.name}</p>
                  <p className="text-xs text-slate-500">{seller.address || [seller.streetName, seller.streetNumber, seller.city, seller.state].filter(Boolean).join(', ')}</p>
                </div>
                <LoadingButton size="sm" loading={busy === seller.mpStoreId} disabled={busy !== null} onClick={() => importBranch(seller)}>
                  {seller.linkedStoreId ? 'Usar' : 'Importar'}
                </LoadingButton>
              </div>
            ))
          )}
        </Tabs.Content>
        <Tabs.Content value="create" className="grid gap-2">
          <Input id="branch-name" label="Nombre del local" squared placeholder="Mi Petshop - Palermo" value={draft.name} onChange={set('name')} />
          <div className="grid grid-cols-2 gap-2">
            <Input id="branch-street" label="Calle" squared value={draft.street} onChange={set('street')} />
            <Input id="branch-number" label="Número" squared value={draft.streetNumber} onChange={set('streetNumber')} />
            <Input id="branch-city" label="Ciudad" squared value={draft.city} onChange={set('city')} />
            <Input id="branch-state" label="Provincia" squared value={draft.state} onChange={set('state')} />
            <Input id="branch-latitude" label="Latitud" squared value={draft.latitude} onChange={set('latitude')} />
            <Input id="branch-longitude" label="Longitud" squared value={draft.longitude} onChange={set('longitude')} />
          </div>
          <div className="flex justify-end">
            <LoadingButton loading={busy === 'create'} disabled={busy !== null || !canCreateBranch(branchDraft)} onClick={create}>
              Crear local
            </LoadingButton>
          </div>
        </Tabs.Content>
      </Tabs.Root>
      <div>
        <Button variant="outline" onClick={onBack}>
          Atrás
        </Button>
      </div>
    </Section>
  );
}

function RegisterStep({ branch, shop, onDone }: { branch: MpBranch; shop: Warehouse; onDone: () => void }) {
  const sellerRegisters = useSellerRegisters(branch.mpUserId, branch.mpStoreId);
  const afterChange = useAfterChange();
  const [busy, setBusy] = useState<string | null>(null);
  const [name, setName] = useState('');
  const [terminal, setTerminal] = useState('');
  const terminalText = terminal.trim();
  const wrongTerminal = terminalText !== '' && !isTerminalId(terminalText);
  const refreshKeys = [mpKeys.registers(branch.id), mpKeys.sellerRegisters(branch.mpUserId, branch.mpStoreId)];
  const finish = async () => {
    await afterChange(refreshKeys);
    done('Caja vinculada al depósito.');
    onDone();
  };

  async function link(mpPosId: string, posName: string, category?: number | null, fixedAmount?: boolean | null) {
    if (busy) return;
    setBusy(mpPosId);
    try {
      await mpApi.importRegister({ storeId: branch.id, mpPosId, name: posName, warehouseId: shop.id, externalId: shop.id, category: category ?? 0, fixedAmount: fixedAmount ?? false });
      await finish();
    } catch (error) {
      toast({ title: 'No pudimos vincular la caja', description: failureText(error, 'Ocurrió un error al vincular la caja al depósito', integrationAnswerText), variant: 'destructive', duration: 8000 });
    } finally {
      setBusy(null);
    }
  }

  async function create() {
    if (busy) return;
    setBusy('create');
    try {
      const created = await mpApi.createRegister({ storeId: branch.id, name: name.trim(), warehouseId: shop.id, externalId: shop.id });
      if (terminalText && created?.id) {
        // The register exists either way; a failed link leaves it payable by QR.
        await mpApi.setTerminal(branch.id, created.id, terminalText).catch((error) => console.error('Point terminal link failed:', error));
      }
      await finish();
    } catch (error) {
      toast({ title: 'Error', description: failureText(error, 'Ocurrió un error al crear la caja', integrationAnswerText), variant: 'destructive' });
    } finally {
      setBusy(null);
    }
  }

  return (
    <Section text="Vinculá una caja existente del panel MP, o creá una nueva.">
      <Tabs.Root defaultValue="create">
        <Tabs.List className="mb-2 inline-flex gap-1 rounded-lg bg-slate-100 p-1 text-sm dark:bg-slate-900">
          <Tabs.Trigger value="link" className="rounded-md px-3 py-1 data-[state=active]:bg-white data-[state=active]:shadow-sm">Vincular existente</Tabs.Trigger>
          <Tabs.Trigger value="create" className="rounded-md px-3 py-1 data-[state=active]:bg-white data-[state=active]:shadow-sm">Crear nueva</Tabs.Trigger>
        </Tabs.List>
        <Tabs.Content value="link" className="grid gap-2">
          {sellerRegisters.isPending ? (
            <p className="text-sm text-slate-500">Cargando cajas de Mercado Pago...</p>
          ) : sellerRegisters.isError ? (
            <ReadFailure read={sellerRegisters} message={failureText(sellerRegisters.error, 'No se pudieron cargar las cajas de Mercado Pago', integrationAnswerText)} />
          ) : (sellerRegisters.data ?? []).length === 0 ? (
            <p className="text-sm text-slate-500">No encontramos cajas en esta sucursal MP. Creá una nueva en la otra pestaña.</p>
          ) : (
            sellerRegisters.data!.map((pos) => (
              <div key={pos.mpPosId} className="flex items-center justify-between gap-2 rounded-md border border-slate-200 p-2">
                <div>
                  <p className="text-sm font-medium">{pos.name}</p>
                  {pos.linkedWarehouseId === shop.id && <p className="text-xs text-emerald-700">Ya configurada</p>}
                  {pos.linkedWarehouseId && pos.linkedWarehouseId !== shop.id && <p className="text-xs text-amber-700">Bindeada en otro depósito. Desvinculala desde el depósito actual primero.</p>}
                </div>
                {pos.linkedWarehouseId === shop.id ? (
                  <Button size="sm" onClick={onDone}>Continuar</Button>
                ) : pos.linkedWarehouseId ? (
                  <Button size="sm" disabled>Bloqueada</Button>
                ) : (
                  <LoadingButton size="sm" loading={busy === pos.mpPosId} disabled={busy !== null} onClick={() => void link(pos.mpPosId, pos.name, pos.category, pos.fixedAmount)}>
                    Vincular
                  </LoadingButton>
                )}
              </div>
            ))
          )}
        </Tabs.Content>
        <Tabs.Content value="create" className="grid gap-2">
          <Input id="register-name" label="Nombre de la caja" required squared placeholder="Caja Principal" value={name} onChange={(event) => setName(event.target.value)} />
          <Input id="register-terminal" label="Terminal Point (opcional)" squared placeholder="INGENICO_MOVE2500__ABC123" value={terminal} onChange={(event) => setTerminal(event.target.value)} errors={wrongTerminal ? ['Formato inválido. Debe ser MODELO__SERIE.'] : []} helperText={terminalText ? undefined : 'Si no tenés terminal Point, dejala en blanco — la caja queda usable con QR.'} />
          <div className="flex justify-end">
            <LoadingButton loading={busy === 'create'} disabled={busy !== null || !name.trim() || wrongTerminal} onClick={() => void create()}>
              Crear caja
            </LoadingButton>
          </div>
        </Tabs.Content>
      </Tabs.Root>
      <div>
        <Button variant="outline" onClick={onDone}>
          Atrás
        </Button>
      </div>
    </Section>
  );
}

function Section({ title, text, children }: { title?: string; text: string; children: ReactNode }) {
  return (
    <div className="grid gap-3">
      {title && <p className="font-medium">{title}</p>}
      <p className="text-sm text-slate-500">{text}</p>
      {children}
    </div>
  );
}
