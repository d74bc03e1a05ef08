import { Printer, Trash2 } from 'lucide-react';
import { useState } from 'react';
import type { Warehouse } from '@/services/catalog/catalog-lists';
import { failureText } from '@/lib/errors/error-text';
import { integrationAnswerText } from '@/services/integrations/bff-failure';
import { ReadFailure } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { Button, LoadingButton } from '@/ui/button';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { Modal } from '@/ui/dialogs';
import { Input } from '@/ui/input';
import { toast } from '@/lib/toast/toast-queue';
import { accountLabel, isTerminalId } from '../logic/mercado-pago-rules';
import { mpApi, mpKeys, useAfterChange, useMpRegisters, type MpAccount, type MpBranch, type MpRegister } from '@/services/integrations/mercado-pago';

export function BranchCard({ branch, shop, account, onAddRegister }: { branch: MpBranch; shop: Warehouse; account?: MpAccount; onAddRegister: () => void }) {
  const registers = useMpRegisters(branch.id);
  const afterChange = useAfterChange();
  const [deleting, setDeleting] = useState(false);
  const [busy, setBusy] = useState(false);

  async function remove() {
    setBusy(true);
    try {
      await mpApi.deleteBranch(branch.id);
      toast({ title: 'Sucursal eliminada', description: 'La sucursal y sus cajas fueron eliminadas exitosamente', variant: 'success' });
      setDeleting(false);
      await afterChange([mpKeys.branches, mpKeys.registers(branch.id), ['mp', 'mp-stores']]);
    } catch (error) {
      toast({ title: 'Error', description: failureText(error, 'Ocurrió un error al eliminar la sucursal', integrationAnswerText), variant: 'destructive' });
    } finally {
      setBusy(false);
    }
  }

  return (
    <div className="rounded-md border border-slate-200 p-3 dark:border-slate-800" data-branch={branch.id} data-shop={shop.id}>
      <div className="flex items-start justify-between gap-2">
        <div>
          <p className="font-medium">{branch.name}</p>
          <p className="text-sm text-slate-500">
            {`Depósito: ${shop.name} · ${branch.address ?? ''}`}
            {account && ` · Cuenta: ${accountLabel(account)}`}
          </p>
        </div>
        <Button size="icon" variant="ghost" aria-label="Eliminar local" onClick={() => setDeleting(true)}>
          <Trash2 className="h-4 w-4" />
        </Button>
      </div>
      <div className="mt-2 grid gap-2">
        {registers.isPending ? (
          <p className="text-sm text-slate-500">Cargando cajas...</p>
        ) : registers.isError ? (
          <ReadFailure read={registers} message={failureText(registers.error, 'No se pudieron cargar las cajas', integrationAnswerText)} />
        ) : (registers.data ?? []).length === 0 ? (
          <p className="text-sm text-slate-500">Este local aún no tiene cajas configuradas.</p>
        ) : (
          registers.data!.map((register) => <RegisterRow key={register.id} register={register} branch={branch} />)
        )}
        <div>
          <Button size="sm" variant="outline" onClick={onAddRegister}>
            Agregar caja
          </Button>
        </div>
      </div>
      <ConfirmDialog
        open={deleting}
        onOpenChange={(open) => !busy && setDeleting(open)}
        title="¿Eliminar local?"
        description={`Se eliminará el local "${branch.name}" y todas sus cajas. El depósito ${shop.name} dejará de cobrar hasta que crees un local nuevo.`}
        confirmText="Eliminar"
        confirmVariant="destructive"
        loading={busy}
        onConfirm={() => void remove()}
      />
    </div>
  );
}

function RegisterRow({ register, branch }: { register: MpRegister; branch: MpBranch }) {
  const afterChange = useAfterChange();
  const [dialog, setDialog] = useState<'terminal' | 'qr' | 'delete' | null>(null);
  const [busy, setBusy] = useState(false);
  const refresh = () => afterChange([mpKeys.registers(branch.id)]);

  async function remove() {
    setBusy(true);
    try {
      await mpApi.deleteRegister(branch.id, register.id);
      toast({ title: 'Caja eliminada', description: 'La caja fue eliminada exitosamente', variant: 'success' });
      setDialog(null);
      await refresh();
    } catch (error) {
      toast({ title: 'Error', description: failureText(error, 'Ocurrió un error al eliminar la caja', integrationAnswerText), variant: 'destructive' });
    } finally {
      setBusy(false);
    }
  }

  return (
    <div className="flex items-center gap-3 rounded-md bg-slate-50 px-3 py-2 dark:bg-slate-900" data-register={register.id}>
      {register.mpQrImage ? <img src={register.mpQrImage} alt="" className="h-10 w-10 rounded bg-white object-contain" /> : <span className="h-10 w-10 rounded bg-slate-200" />}
      <div className="flex-1">
        <p className="text-sm font-medium">{register.name}</p>
        <Badge variant={register.pointTerminalId ? 'info-outline' : 'secondary'}>{register.pointTerminalId ?? 'Sólo QR'}</Badge>
      </div>
      <Button size="sm" variant="outline" disabled={!register.mpQrImage} onClick={() => setDialog('qr')}>
        <Printer className="h-4 w-4" aria-hidden />
        Imprimir QR
      </Button>
      <Button size="sm" variant="outline" onClick={() => setDialog('terminal')}>
        {register.pointTerminalId ? 'Cambiar terminal' : 'Vincular terminal'}
      </Button>
      <Button size="icon" variant="ghost" aria-label="Eliminar caja" onClick={() => setDialog('delete')}>
        <Trash2 className="h-4 w-4" />
      </Button>
      {dialog === 'terminal' && <TerminalDialog register={register} branch={branch} onDone={() => (setDialog(null), void refresh())} onCancel={() => setDialog(null)} />}
      {dialog === 'qr' && (
        <Modal open onOpenChange={() => setDialog(null)} title={`Imprimir QR · ${register.name}`} subtitle="Pegalo en la caja para que el cliente escanee y pague con Mercado Pago.">
          <div className="quor-print-only grid justify-items-center gap-2 text-center">
            <p className="text-lg font-semibold">{register.name}</p>
            <p className="text-sm text-slate-500">{branch.name}</p>
            {register.mpQrImage && <img src={register.mpQrImage} alt="QR de la caja" className="h-56 w-56" />}
            <p className="text-sm">Escaneá con la app de Mercado Pago para pagar.</p>
          </div>
          <div className="flex justify-end gap-2">
            <Button variant="outline" onClick={() => setDialog(null)}>
              Cerrar
            </Button>
            <Button onClick={() => window.print()}>Imprimir</Button>
          </div>
        </Modal>
      )}
      <ConfirmDialog
        open={dialog === 'delete'}
        onOpenChange={(open) => !busy && setDialog(open ? 'delete' : null)}
        title="¿Eliminar caja?"
        description={`Se eliminará la caja "${register.name}". El depósito asociado dejará de cobrar hasta que crees una caja nueva.`}
        confirmText="Eliminar"
        confirmVariant="destructive"
        loading={busy}
        onConfirm={() => void remove()}
      />
    </div>
  );
}

function TerminalDialog({ register, branch, onDone, onCancel }: { register: MpRegister; branch: MpBranch; onDone: () => void; onCancel: () => void }) {
  const [text, setText] = useState(register.pointTerminalId ?? '');
  const [busy, setBusy] = useState(false);
  const value = text.trim();
  const wrong = value !== '' && !isTerminalId(value);
  const unlinking = value === '' && Boolean(register.pointTerminalId);

  async function send(id: string) {
    setBusy(true);
    try {
      await mpApi.setTerminal(branch.id, register.id, id);
      toast(id ? { title: 'Terminal vinculada', description: 'La terminal Point fue vinculada exitosamente', variant: 'success' } : { title: 'Terminal desvinculada', description: 'La terminal Point fue desvinculada de la caja', variant: 'success' });
      onDone();
    } catch (error) {
      toast({ title: 'Error', description: failureText(error, 'Ocurrió un error al vincular la terminal Point', integrationAnswerText), variant: 'destructive' });
    } finally {
      setBusy(false);
    }
  }

  return (
    <Modal open onOpenChange={() => !busy && onCancel()} title={`${register.pointTerminalId ? 'Cambiar terminal' : 'Vincular terminal'} · ${register.name}`}>
      <div className="grid w-96 gap-3">
        <p className="text-sm text-slate-600">
          Ingresá el ID de la terminal Point en formato <code>MODELO__SERIE</code>. Lo encontrás en la app MP Point del seller.
        </p>
        <Input id="terminal-id" label="Terminal ID" squared value={text} placeholder="INGENICO_MOVE2500__ABC123" onChange={(event) => setText(event.target.value)} errors={wrong ? ['Formato inválido. Debe contener un doble underscore (__) entre el modelo y la serie.'] : []} />
        <div className="flex justify-end gap-2">
          {register.pointTerminalId && !unlinking && (
            <LoadingButton variant="outline" loading={busy} onClick={() => void send('')}>
              Desvincular
            </LoadingButton>
          )}
          <LoadingButton loading={busy} disabled={!unlinking && (value === '' || wrong)} onClick={() => void send(unlinking ? '' : value)}>
            {unlinking ? 'Desvincular' : 'Vincular'}
          </LoadingButton>
        </div>
      </div>
    </Modal>
  );
}
