import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { CodeInput } from './CodeInput';

const box = (n: number) => document.getElementById(`verification-input-${n}`) as HTMLInputElement;

describe('CodeInput', () => {
  it('walks the focus along, reports each complete code and keeps it when a digit goes', async () => {
    const onChange = vi.fn();
    render(<CodeInput length={5} onChange={onChange} />);
    expect(box(1)).toHaveFocus();
    await userEvent.keyboard('0123');
    expect(box(5)).toHaveFocus();
    expect(onChange).not.toHaveBeenCalled();
    await userEvent.keyboard('4');
    expect(onChange).toHaveBeenLastCalledWith('01234');
    // Backspace empties the fifth box; in the now empty box it moves back.
    await userEvent.keyboard('{Backspace}');
    expect(box(5)).toHaveValue('');
    expect(onChange).toHaveBeenCalledTimes(1);
    await userEvent.keyboard('{Backspace}');
    expect(box(4)).toHaveFocus();
    expect(box(4).selectionStart).toBe(0);
    expect(box(4).selectionEnd).toBe(1);
    await userEvent.keyboard('9');
    expect(box(5)).toHaveFocus();
    await userEvent.keyboard('8');
    expect(onChange).toHaveBeenLastCalledWith('01298');
  });

  it('fills the boxes from the starting value and disables them while loading', () => {
    render(<CodeInput length={5} onChange={() => {}} value="123" loading />);
    expect([1, 2, 3, 4, 5].map((n) => box(n).value)).toEqual(['1', '2', '3', '', '']);
    for (const input of screen.getAllByRole('textbox')) {
      expect(input).toBeDisabled();
      expect(input).toHaveAttribute('inputmode', 'numeric');
      expect(input).toHaveAttribute('autocomplete', 'off');
    }
  });

  it('spreads a pasted code over the boxes', async () => {
    const onChange = vi.fn();
    render(<CodeInput length={5} onChange={onChange} />);
    await userEvent.paste('12345');
    expect(onChange).toHaveBeenLastCalledWith('12345');
  });
});
